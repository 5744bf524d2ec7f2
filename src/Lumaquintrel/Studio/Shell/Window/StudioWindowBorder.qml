import QtQuick
import Lumaquintrel.Controls

// The hairline around the window. It is made of four pieces, so that no picture as large as the window lies over it.
Item {
    id: border

    readonly property color color: StudioPalette.faded("white", 0.12)
    // A continuous corner begins to bend half a radius early.
    readonly property real capHeight: 2 * StudioMetrics.windowCornerRadius

    component Cap: Item {
        id: cap

        property alias color: outline.strokeColor
        property bool isLower: false

        clip: true

        StudioShape {
            id: outline
            y: cap.isLower ? -cap.height : 0
            width: cap.width
            height: 2 * cap.height
            radius: StudioMetrics.windowCornerRadius
        }
    }

    Cap { width: border.width; height: border.capHeight; color: border.color }
    Cap { y: border.height - height; width: border.width; height: border.capHeight; color: border.color; isLower: true }
    Rectangle { y: border.capHeight; width: 1; height: border.height - 2 * y; color: border.color }
    Rectangle { x: border.width - 1; y: border.capHeight; width: 1; height: border.height - 2 * y; color: border.color }
}
