pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls

// A group of a section's rows on a rounded plate, with a fine line between each two that show. Declare the rows in it;
// each fills the card's width.
StudioShape {
    id: card

    default property alias rows: stack.data

    implicitHeight: stack.implicitHeight
    radius: 12
    color: StudioPalette.settingsCardFill
    strokeColor: StudioPalette.settingsCardStroke
    strokeWidth: 1

    Column {
        id: stack
        width: card.width
    }

    // Over the top edge of every row but the first, taking no room of its own.
    Repeater {
        model: stack.children

        Rectangle {
            required property Item modelData

            x: 16
            y: modelData.y
            width: card.width - 32
            height: 1
            visible: modelData.visible && modelData.height > 0 && modelData.y > 0
            color: StudioPalette.settingsDivider
        }
    }
}
