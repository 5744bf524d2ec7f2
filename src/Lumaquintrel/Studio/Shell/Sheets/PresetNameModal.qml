import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Presents a PresetNameForm, which is made afresh each time and costs nothing in between.
StudioModal {
    id: modal

    property Component form
    readonly property PresetNameForm shownForm: loader.item as PresetNameForm

    onAboutToShow: {
        loader.active = true;
        shownForm.edit();
    }
    onClosed: loader.active = false
    onCancelAction: close()
    onDefaultAction: shownForm.submitted()

    contentItem: StudioLoader {
        id: loader
        active: false
        focus: true
        sourceComponent: modal.form
    }
}
