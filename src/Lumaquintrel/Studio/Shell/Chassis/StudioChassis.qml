import QtQuick
import Lumaquintrel.Controls

// The strip along the bottom of the window.
StudioShape {
    // The window's, which its lower corners follow.
    required property real cornerRadius

    objectName: "chassis"
    implicitHeight: 76
    radii: [0, 0, cornerRadius, cornerRadius]
    gradient: [StudioPalette.chassisTop, StudioPalette.chassisBottom]
}
