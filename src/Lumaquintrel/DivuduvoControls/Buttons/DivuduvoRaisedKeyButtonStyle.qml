import QtQuick
import Lumaquintrel.DivuduvoControls

DivuduvoButtonStyle {
    implicitHeight: 30
    leadingPadding: 14
    radius: 8
    color: isHovering && isEnabled ? StudioPalette.keyFillHovered : StudioPalette.keyFill
    topHighlight: StudioPalette.keyTopHighlight
    strokeColor: StudioPalette.keyStroke
    isStrokeCentered: true
    shadows: StudioShadow { color: StudioPalette.faded("black", 0.35); radius: 1; y: 1 }
    pressedOpacity: 0.85
}
