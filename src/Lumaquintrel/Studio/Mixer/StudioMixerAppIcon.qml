import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// An app's icon at any size, or a dashed tile for an app that the desktop has no icon for.
Item {
    id: icon

    required property string key
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    StudioMixerAppPicture {
        id: picture
        anchors.fill: parent
        key: icon.key
    }
    StudioShape {
        anchors.fill: parent
        visible: !picture.hasIcon
        radius: Math.round(icon.size * 0.26)
        color: StudioPalette.buttonStroke

        StudioSymbol {
            anchors.centerIn: parent
            name: "app.dashed"
            size: Math.round(icon.size * 0.44)
            color: StudioPalette.textTertiary
        }
    }
}
