import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// What lies behind everything: a dark room whose floor is lit by the music.
RoomBackdrop {
    id: room

    FloorPresenter { id: light }

    // Painted once at its least height and stretched from there, which keeps its corners inside the window's.
    StudioShape {
        id: band

        function lit(strength) {
            return StudioPalette.faded(StudioPalette.lightSource, strength);
        }

        objectName: "floor"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.round(room.height * light.leastHeight)
        radii: [0, 0, StudioMetrics.windowCornerRadius, StudioMetrics.windowCornerRadius]
        gradient: [lit(0), lit(0.2), lit(0.62), lit(1)]
        gradientStops: [0, 0.5, 0.81, 1]
        opacity: light.opacity
        transform: Scale { origin.y: band.height; yScale: light.height / light.leastHeight }

        Behavior on opacity {
            enabled: light.fades
            StudioEaseInOut { duration: 600 }
        }
    }
}
