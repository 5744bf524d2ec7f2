pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// What the parametric editor shows: the draft's response, one row per filter, and whether it can be applied.
StudioSheet {
    id: sheet

    signal finished

    function apply() {
        filters.apply();
    }

    title: filters.sheetTitle
    implicitWidth: 632
    implicitHeight: 560

    StudioShape {
        Layout.fillWidth: true
        Layout.preferredHeight: 62
        radius: 8
        color: StudioPalette.recessedFill
        strokeColor: StudioPalette.fieldStroke
        strokeWidth: 1
        Accessible.role: Accessible.Graphic
        Accessible.name: filters.responseName

        ParametricResponseStrip {
            objectName: "responseStrip"
            anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 8; bottomMargin: 8 }
            bands: filters.draftBands
            selected: filters.selected
            sampleRate: filters.sampleRate
        }
    }
    Row {
        Layout.leftMargin: 8
        spacing: 10

        Repeater {
            model: filters.columnTitles

            StudioLabel {
                required property string modelData
                required property int index

                width: [118, 92, 72, 92][index]
                text: modelData
                size: 10
                weight: Font.DemiBold
                color: StudioPalette.textFaint
            }
        }
    }
    DivuduvoScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumHeight: 300

        Column {
            spacing: 3

            Repeater {
                model: filters.rows

                ParametricFilterRow {
                    width: parent?.width ?? 0
                    editor: filters
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 2
        spacing: 8

        Row {
            objectName: "status"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 6

            readonly property bool isValid: filters.validationMessage === ""
            readonly property color tint: isValid ? StudioPalette.accent : StudioPalette.danger

            StudioSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: parent.isValid ? "checkmark.circle.fill" : "exclamationmark.circle.fill"
                size: 11
                color: parent.tint
            }
            StudioLabel {
                objectName: "statusText"
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: filters.status
                size: 11
                color: parent.tint
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
        StudioButton {
            objectName: "cancelFilters"
            text: DivuduvoWords.cancel
            style: DivuduvoSecondaryButtonStyle {}
            onClicked: sheet.finished()
        }
        StudioButton {
            objectName: "applyFilters"
            text: filters.applyTitle
            enabled: filters.validationMessage === ""
            style: DivuduvoPrimaryButtonStyle {}
            onClicked: filters.apply()
        }
    }

    // Last, so that it goes last: what is bound to it must never see it gone.
    ParametricEditorPresenter {
        id: filters
        onApplied: sheet.finished()
    }
}
