import QtQuick
import Lumaquintrel.Controls

// A row of a floating card. The row is the button's `contentItem`.
DivuduvoButtonStyle {
    radius: 7
    color: isHovering && isEnabled ? StudioPalette.hoverWash : "transparent"
    focusRingOutset: 0
}
