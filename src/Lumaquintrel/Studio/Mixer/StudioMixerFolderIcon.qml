import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// A tile of the first four apps' icons, two by two.
StudioShape {
    id: folder

    required property var keys

    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    color: StudioPalette.ghostStroke
    Accessible.ignored: true

    Grid {
        x: 3
        y: 3
        columns: 2
        spacing: 2

        Repeater {
            model: folder.keys.slice(0, 4)

            StudioMixerAppIcon {
                required property string modelData
                key: modelData
                size: 12
            }
        }
    }
}
