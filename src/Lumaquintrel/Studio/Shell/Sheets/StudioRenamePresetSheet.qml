pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.Studio

// Renames a preset. Show it with `openFor`; it closes itself.
PresetNameModal {
    id: sheet

    property string presetID

    function openFor(id) {
        presetID = id;
        open();
    }

    form: PresetNameForm {
        objectName: "renamePresetSheet"
        title: preset.renameTitle
        name: preset.presetName(sheet.presetID)
        errorMessage: preset.errorMessage
        onSubmitted: preset.rename(sheet.presetID, name)
        onNameEdited: preset.nameEdited(sheet.presetID, name)
        onCancelled: sheet.close()

        PresetSheetPresenter { id: preset; onSucceeded: sheet.close() }
    }
}
