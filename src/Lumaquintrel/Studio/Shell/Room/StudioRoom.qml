import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// What lies behind everything: a dark room whose floor is lit by the music.
RoomBackdrop {
    id: room

    FloorPresenter { id: light }

    // Painted at its height on whole pixels, and as bright as it is lit, rather than scaled from a smaller drawing and
    // faded: whatever changes over it, as the output panel does 60 times a second while sound plays, makes the window
    // draw the part of the band beneath again, and a scaled or faded picture is drawn several times as slowly as a
    // plain one. Its corners are the window's.
    StudioShape {
        id: band

        property real glow: light.opacity

        function lit(strength) {
            return StudioPalette.faded(StudioPalette.lightSource, strength * glow);
        }

        objectName: "floor"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.round(room.height * light.height)
        radii: [0, 0, StudioMetrics.windowCornerRadius, StudioMetrics.windowCornerRadius]
        gradient: [lit(0), lit(0.2), lit(0.62), lit(1)]
        gradientStops: [0, 0.5, 0.81, 1]

        Behavior on glow {
            enabled: light.fades
            StudioEaseInOut { duration: 600 }
        }
    }
}
