import QtQuick
import Lumaquintrel.DivuduvoControls

// A smaller text button that gains a plate and a border when hovered or pressed.
DivuduvoQuietButtonStyle {
    implicitHeight: 26
    radius: 6
    color: isLit ? StudioPalette.buttonFill : "transparent"
    strokeColor: isLit ? StudioPalette.buttonStroke : "transparent"
    isStrokeCentered: true
}
