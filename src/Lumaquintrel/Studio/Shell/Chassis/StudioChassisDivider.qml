import QtQuick
import Lumaquintrel.DivuduvoControls

// The thin line between the chassis's groups, fading out at both ends.
StudioShape {
    implicitWidth: 1
    implicitHeight: 44
    gradient: ["transparent", StudioPalette.buttonStroke, "transparent"]
}
