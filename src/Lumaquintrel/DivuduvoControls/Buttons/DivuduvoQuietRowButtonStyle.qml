import QtQuick
import Lumaquintrel.DivuduvoControls

// A whole row that lights up under the pointer, or when its owner says so. The row is the button's `contentItem`.
DivuduvoButtonStyle {
    property bool forcesHover: false

    radius: 8
    color: StudioPalette.faded(StudioPalette.hairline, isHovering || forcesHover ? 0.5 : 0)
    disabledOpacity: 1
    focusRingOutset: 0
}
