import QtQuick
import Lumaquintrel.DivuduvoControls

// A row of a floating card. The row is the button's `contentItem`.
DivuduvoButtonStyle {
    radius: 7
    color: isHovering && isEnabled ? StudioPalette.hoverWash : "transparent"
    focusRingOutset: 0
}
