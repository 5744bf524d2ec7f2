import QtQuick
import Lumaquintrel.DivuduvoControls

// The hairline around the window: its four corners cut from a small outline, and lines between them, so that no
// picture as large as the window lies over it. The window draws again whatever lies under a part that changes, as the
// output panel does in every frame while sound plays; a picture of a whole edge, clear in its middle, would be drawn
// again with it.
Item {
    id: edge

    readonly property color color: StudioPalette.faded("white", 0.12)
    // A continuous corner begins to bend half a radius early.
    readonly property real capSide: 2 * StudioMetrics.windowCornerRadius

    component Corner: Item {
        id: corner

        property bool isRight: false
        property bool isLower: false
        property alias color: outline.strokeColor

        clip: true

        StudioShape {
            id: outline
            x: corner.isRight ? -corner.width : 0
            y: corner.isLower ? -corner.height : 0
            width: 2 * corner.width
            height: 2 * corner.height
            radius: StudioMetrics.windowCornerRadius
        }
    }

    Corner { width: edge.capSide; height: width; color: edge.color }
    Corner { x: edge.width - width; width: edge.capSide; height: width; color: edge.color; isRight: true }
    Corner { y: edge.height - height; width: edge.capSide; height: width; color: edge.color; isLower: true }
    Corner {
        x: edge.width - width
        y: edge.height - height
        width: edge.capSide
        height: width
        color: edge.color
        isRight: true
        isLower: true
    }
    Rectangle { x: edge.capSide; width: edge.width - 2 * x; height: 1; color: edge.color }
    Rectangle { x: edge.capSide; y: edge.height - 1; width: edge.width - 2 * x; height: 1; color: edge.color }
    Rectangle { y: edge.capSide; width: 1; height: edge.height - 2 * y; color: edge.color }
    Rectangle { x: edge.width - 1; y: edge.capSide; width: 1; height: edge.height - 2 * y; color: edge.color }
}
