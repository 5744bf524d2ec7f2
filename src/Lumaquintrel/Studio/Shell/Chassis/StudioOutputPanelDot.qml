import QtQuick
import Lumaquintrel.Controls

// The comet that glides to and fro across the quiet wave: from the right end to the left in 1.2 s, turning there
// with its tail behind it, and back. It takes no clicks. It is placed where it is told; only its own few points are
// drawn again as it moves.
Item {
    id: dot

    property bool isRunning: false
    property color color: StudioPalette.outputTrace
    property real headX: 101.5
    property real tailLength: 0
    property bool isMovingRight: false

    clip: true

    Accessible.ignored: true

    Item {
        objectName: "comet"
        x: dot.headX
        y: 21.5
        visible: dot.isRunning
        // Mirrored on the way back, so that the tail always trails.
        transform: Scale { xScale: dot.isMovingRight ? -1 : 1 }

        Rectangle {
            y: -0.75
            width: dot.tailLength
            height: 1.5
            radius: 0.75
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(dot.color.r, dot.color.g, dot.color.b, 0.95) }
                GradientStop { position: 1; color: Qt.rgba(dot.color.r, dot.color.g, dot.color.b, 0) }
            }
        }
        Rectangle {
            x: -1
            y: -1
            width: 2
            height: 2
            radius: 1
            color: dot.color
        }
    }
}
