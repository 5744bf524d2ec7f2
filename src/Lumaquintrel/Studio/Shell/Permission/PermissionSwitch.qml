import QtQuick
import Lumaquintrel.DivuduvoControls

// The picture of a switch; `color` is its track's.
StudioShape {
    id: track

    property bool isOn: false

    width: 40
    height: 24
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.12)

    StudioShape {
        x: track.isOn ? track.width - width - 2 : 2
        y: 2
        width: 20
        height: 20
        radius: 10
        color: track.isOn ? "white" : Qt.rgba(0.56, 0.56, 0.56, 1)
        shadows: StudioShadow { color: Qt.rgba(0, 0, 0, 0.35); radius: 1.5; y: 0.75 }
    }
}
