import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Hears the previewed preset or correction for exactly as long as the pointer or Space holds it down. A repeating key
// is still one press, and a press that the button does not live to see end is ended all the same.
StudioButton {
    id: button

    required property PresetPreviewPresenter presenter

    // A screen reader cannot hold a key: one activation starts hearing, the next ends it.
    function activate() {
        presenter.toggleHold();
    }

    objectName: "holdToHear"
    text: presenter.holdToHear
    symbol: "ear"
    enabled: presenter.canHold
    help: presenter.holdHelp
    spokenHint: presenter.holdHint

    style: DivuduvoHoldButtonStyle {
        // The presenter may go first, as the panel goes; it ends the hold itself then.
        onChange: isPressed => isPressed ? button.presenter?.startHold() : button.presenter?.endHold()
    }
}
