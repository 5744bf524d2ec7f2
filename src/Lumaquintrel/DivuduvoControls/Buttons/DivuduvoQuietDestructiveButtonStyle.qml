import QtQuick
import Lumaquintrel.DivuduvoControls

DivuduvoButtonStyle {
    implicitHeight: 24
    leadingPadding: 8
    radius: 6
    labelSize: 11
    labelColor: StudioPalette.danger
    color: StudioPalette.faded(StudioPalette.danger, isHovering ? 0.1 : 0)
    disabledOpacity: 1
}
