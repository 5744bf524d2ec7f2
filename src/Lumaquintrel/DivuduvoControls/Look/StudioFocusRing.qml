import QtQuick
import Lumaquintrel.DivuduvoControls

// The ring around its parent that shows keyboard focus. Margins move it in or out; it takes no clicks.
StudioShape {
    objectName: "focusRing"
    anchors.fill: parent
    radius: 6
    strokeWidth: 1.5
    strokeColor: StudioPalette.focusRing
}
