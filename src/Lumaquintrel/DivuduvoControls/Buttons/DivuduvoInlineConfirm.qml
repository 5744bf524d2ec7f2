import QtQuick
import Lumaquintrel.DivuduvoControls

// Asks in place before something is destroyed. The owner keeps `isConfirming` and switches it from the three signals.
Item {
    id: row

    property string actionLabel
    property string prompt
    property bool isConfirming: false

    signal ask
    signal cancel
    signal confirm

    implicitWidth: isConfirming ? answers.width : asking.width
    implicitHeight: asking.height

    StudioButton {
        id: asking
        objectName: "ask"
        visible: !row.isConfirming
        text: row.actionLabel
        style: DivuduvoQuietDestructiveButtonStyle {}
        onClicked: row.ask()
    }
    // Laid out while still hidden, so that the second click of a double click lands on the prompt, not on an answer.
    Row {
        id: answers
        visible: row.isConfirming
        spacing: 6

        StudioLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.ceil(implicitWidth)
            text: row.prompt
            size: 10
            color: StudioPalette.textTertiary
        }
        StudioButton {
            objectName: "confirm"
            text: row.actionLabel
            style: DivuduvoConfirmButtonStyle { isDestructive: true }
            onClicked: row.confirm()
        }
        StudioButton {
            objectName: "cancel"
            text: DivuduvoWords.cancel
            style: DivuduvoConfirmButtonStyle {}
            onClicked: row.cancel()
        }
    }
}
