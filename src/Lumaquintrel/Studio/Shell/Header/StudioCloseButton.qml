import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The window's close button. It shows its cross under the pointer, and is grey while another window is in front.
StudioButton {
    id: button

    objectName: "close"
    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    text: StudioSharedWords.close
    focusPolicy: Qt.NoFocus
    onClicked: Window.window.close()

    contentItem: Item {
        StudioShape {
            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 7
            color: button.Window.active || button.hovered ? StudioPalette.danger : StudioPalette.separatorDot
            opacity: button.down ? 0.75 : 1
        }
        StudioSymbol {
            anchors.fill: parent
            visible: button.hovered
            name: "xmark"
            size: 8
            weight: Font.Bold
            color: StudioPalette.onDanger
        }
    }
}
