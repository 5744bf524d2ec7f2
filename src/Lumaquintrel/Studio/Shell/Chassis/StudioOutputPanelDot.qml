import QtQuick
import Lumaquintrel.Controls

// The comet that glides to and fro across the quiet wave: from the right end to the left in 1.2 s, turning there
// with its tail behind it, and back. It takes no clicks and nothing from the program while it runs.
Item {
    id: dot

    property bool isRunning: false
    property color color: StudioPalette.outputTrace

    clip: true

    Accessible.ignored: true

    Item {
        id: comet

        x: 101.5
        y: 21.5
        visible: dot.isRunning
        transform: Scale { id: flip; xScale: 1 }

        Rectangle {
            id: tail
            y: -0.75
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

    // One cycle of 2.4 s; the tail grows to 18 points over a twelfth of it after each turn.
    SequentialAnimation {
        running: dot.isRunning
        loops: Animation.Infinite
        onStarted: comet.x = 101.5

        PropertyAction { target: flip; property: "xScale"; value: 1 }
        ParallelAnimation {
            NumberAnimation { target: comet; property: "x"; from: 101.5; to: 2.5; duration: 1200 }
            NumberAnimation { target: tail; property: "width"; from: 0; to: 18; duration: 218 }
        }
        PropertyAction { target: flip; property: "xScale"; value: -1 }
        ParallelAnimation {
            NumberAnimation { target: comet; property: "x"; from: 2.5; to: 101.5; duration: 1200 }
            NumberAnimation { target: tail; property: "width"; from: 0; to: 18; duration: 218 }
        }
    }
}
