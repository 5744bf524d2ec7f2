import QtQuick
import Lumaquintrel.Controls

// The strip along the bottom of the window.
StudioShape {
    objectName: "chassis"
    implicitHeight: 76
    radii: [0, 0, StudioMetrics.windowCornerRadius, StudioMetrics.windowCornerRadius]
    gradient: [StudioPalette.chassisTop, StudioPalette.chassisBottom]
}
