import QtQuick
import Lumaquintrel.DivuduvoControls

// A text button that shows no plate until hovered or pressed.
DivuduvoButtonStyle {
    readonly property bool isLit: isHovering || isDown

    implicitHeight: 30
    leadingPadding: 10
    radius: 7
    labelWeight: Font.Medium
    labelColor: isLit ? StudioPalette.textPrimary : StudioPalette.textTertiary
    color: StudioPalette.faded(StudioPalette.hairline, isLit ? 0.7 : 0)
}
