import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// Every button of the Studio. Its `style` gives the look. It shows `symbol` and `text`, unless it is given a
// `contentItem` of its own; `text` is its accessible name either way. Tab reaches it and Space presses it.
T.Button {
    id: button

    property DivuduvoButtonStyle style: DivuduvoPassThroughButtonStyle {}
    property string symbol
    property string help
    // What assistive technology says after the name: the button's state, then what it does.
    property string spokenValue
    property string spokenHint

    // What a screen reader's "activate" does.
    function activate() {
        clicked();
    }

    // A held Space is one press, however the keyboard repeats it.
    function swallowRepeat(event) {
        event.accepted = event.isAutoRepeat && event.key === Qt.Key_Space;
    }

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: style.implicitHeight > 0 ? style.implicitHeight : implicitContentHeight + topPadding + bottomPadding
    leftPadding: style.leadingPadding
    rightPadding: style.trailingPadding
    opacity: enabled ? (down ? style.pressedOpacity : 1) : style.disabledOpacity
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    background: style
    contentItem: StudioButtonLabel {
        style: button.style
        symbol: button.style.glyph || button.symbol
        text: button.text
    }

    Keys.onPressed: event => swallowRepeat(event)
    Keys.onReleased: event => swallowRepeat(event)
    Accessible.onPressAction: if (enabled) activate()
    Accessible.name: text
    Accessible.description: StudioSpeech.sentences([spokenValue, spokenHint || help])

    StudioHelp { text: button.help }
    StudioFocusRing {
        anchors.margins: -button.style.focusRingOutset
        radius: button.style.radius + button.style.focusRingOutset
        visible: button.visualFocus
    }
}
