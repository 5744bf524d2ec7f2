pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls

// The ring with its halo that points at the switch.
StudioShape {
    id: ring

    width: 50
    height: 34
    radius: 17
    strokeWidth: 2

    Repeater {
        model: [
            { width: 10, opacity: 0.03 },
            { width: 8, opacity: 0.045 },
            { width: 6, opacity: 0.065 },
            { width: 4.5, opacity: 0.09 },
            { width: 3, opacity: 0.12 }
        ]

        StudioShape {
            required property var modelData

            anchors { fill: parent; margins: ring.strokeWidth - strokeWidth }
            radius: height / 2
            strokeWidth: modelData.width
            strokeColor: StudioPalette.faded(ring.strokeColor, modelData.opacity)
        }
    }
}
