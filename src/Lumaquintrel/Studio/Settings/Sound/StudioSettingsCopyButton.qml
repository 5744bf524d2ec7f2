import QtQuick
import Lumaquintrel.Controls

// Copy Report, which says "Copied" for a moment after a click, keeping the width of its own title.
StudioButton {
    id: button

    property bool isCopied: false

    text: isCopied ? "Copied" : "Copy Report"
    style: DivuduvoSettingsButtonStyle { id: look; textColor: StudioPalette.textPrimary }

    contentItem: Item {
        implicitWidth: sizer.implicitWidth
        implicitHeight: sizer.implicitHeight

        StudioButtonLabel {
            id: sizer
            anchors.fill: parent
            opacity: 0
            style: look
            text: "Copy Report"
        }
        StudioButtonLabel {
            anchors.centerIn: parent
            width: implicitWidth
            height: parent.height
            style: look
            symbol: button.isCopied ? "checkmark" : ""
            text: button.text
        }
    }
}
