import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// What the sheets that name a preset share: the field, then `details`, the error and the buttons.
StudioSheet {
    id: form

    property alias name: field.text
    property string errorMessage
    property Component details

    signal submitted
    signal cancelled
    signal nameEdited

    function edit() {
        field.selectAll();
        field.forceActiveFocus();
    }

    implicitWidth: 392

    StudioSheetField {
        label: StudioSharedWords.nameLabel

        StudioTextField {
            id: field
            objectName: "presetName"
            anchors.fill: parent
            size: 12.5
            Accessible.name: StudioSharedWords.nameLabel
            onTextEdited: form.nameEdited()
        }
    }
    StudioLoader {
        Layout.fillWidth: true
        visible: form.details !== null
        sourceComponent: form.details
    }
    StudioLabel {
        objectName: "sheetError"
        Layout.fillWidth: true
        visible: text !== ""
        text: form.errorMessage
        size: 11
        color: StudioPalette.danger
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    Row {
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: form.details ? 2 : 0
        spacing: 8

        StudioButton {
            anchors.verticalCenter: parent.verticalCenter
            text: DivuduvoWords.cancel
            style: DivuduvoSecondaryButtonStyle {}
            onClicked: form.cancelled()
        }
        StudioButton {
            anchors.verticalCenter: parent.verticalCenter
            text: StudioSharedWords.save
            style: DivuduvoPrimaryButtonStyle {}
            onClicked: form.submitted()
        }
    }
}
