import QtQuick
import Lumaquintrel.DivuduvoControls

// The faint plate behind a row under the pointer.
StudioShape {
    property bool isShown: false

    anchors { fill: parent; leftMargin: 6; rightMargin: 6; topMargin: 3; bottomMargin: 3 }
    radius: 8
    color: isShown ? StudioPalette.hoverWash : "transparent"
}
