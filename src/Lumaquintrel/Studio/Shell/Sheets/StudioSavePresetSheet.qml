pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Saves the curve being edited as a new preset. `open()` it; it closes itself.
PresetNameModal {
    id: sheet

    form: PresetNameForm {
        objectName: "savePresetSheet"
        title: preset.saveTitle
        errorMessage: preset.errorMessage
        onSubmitted: preset.save(name)
        onNameEdited: preset.nameEdited("", name)
        onCancelled: sheet.close()

        details: ColumnLayout {
            spacing: 6

            StudioSheetLabel { text: preset.curveLabel }
            StudioShape {
                Layout.fillWidth: true
                implicitHeight: 48 + 16
                radius: 8
                color: StudioPalette.recessedFill
                strokeColor: StudioPalette.fieldStroke
                isStrokeCentered: true

                StudioPresetSparkline {
                    anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 8; bottomMargin: 8 }
                    curve: preset.curve
                    color: StudioPalette.accent
                }
            }
            StudioLabel {
                Layout.fillWidth: true
                text: preset.curveSummary
                size: 10
                color: StudioPalette.textTertiary
            }
        }

        PresetSheetPresenter { id: preset; onSucceeded: sheet.close() }
    }
}
