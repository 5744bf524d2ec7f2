import QtQuick
import Lumaquintrel.DivuduvoControls

// A round key that shows one symbol and reports its click.
StudioButton {
    id: key

    required property string systemName
    // Its accessible name.
    required property string label

    implicitWidth: 32
    implicitHeight: 32
    text: label
    hoverEnabled: true
    contentItem: Item {
        StudioShape {
            anchors.fill: parent
            radius: width / 2
            color: key.hovered ? StudioPalette.discStrokeHovered : StudioPalette.discStroke
        }
        StudioSymbol {
            anchors.centerIn: parent
            name: key.systemName
            size: 11
            weight: Font.Bold
            color: StudioPalette.textSecondary
        }
    }
}
