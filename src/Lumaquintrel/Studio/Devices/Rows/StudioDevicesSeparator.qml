import QtQuick
import Lumaquintrel.DivuduvoControls

// The line between two rows of a card; it starts where the rows' text does.
Item {
    implicitHeight: 1

    Rectangle {
        anchors { fill: parent; leftMargin: 70 }
        color: StudioPalette.hairline
    }
}
