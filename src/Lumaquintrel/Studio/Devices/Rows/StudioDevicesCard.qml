import QtQuick
import Lumaquintrel.DivuduvoControls

// One of the page's two cards: its rows stacked on a rounded plate with a fine edge.
StudioShape {
    id: card

    default property alias rows: stack.data

    implicitHeight: stack.implicitHeight
    radius: 12
    color: StudioPalette.panelFill
    strokeColor: StudioPalette.fieldStroke

    Column {
        id: stack
        width: card.width
    }
}
