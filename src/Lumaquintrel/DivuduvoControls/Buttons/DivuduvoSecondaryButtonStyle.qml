import QtQuick
import Lumaquintrel.DivuduvoControls

// An ordinary command.
DivuduvoButtonStyle {
    implicitHeight: 30
    leadingPadding: 14
    radius: 8
    color: StudioPalette.faded(StudioPalette.buttonFill, isDown ? 0.7 : 1)
    strokeColor: StudioPalette.buttonStroke
}
