import QtQuick
import Lumaquintrel.DivuduvoControls

// Copy Report, which says "Copied" with a check mark for a moment after a click, keeping the width of its title at
// rest.
StudioButton {
    id: button

    property bool isCopied: false
    property string restingTitle

    style: DivuduvoSettingsButtonStyle { id: look; textColor: StudioPalette.textPrimary }

    contentItem: Item {
        implicitWidth: sizer.implicitWidth
        implicitHeight: sizer.implicitHeight

        StudioButtonLabel {
            id: sizer
            anchors.fill: parent
            opacity: 0
            style: look
            text: button.restingTitle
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
