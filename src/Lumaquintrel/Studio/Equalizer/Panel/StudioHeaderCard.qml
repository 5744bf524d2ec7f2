import QtQuick
import Lumaquintrel.DivuduvoControls

// The floating card that hangs below a button of the graph's header without taking room: it fades in with a slight
// growth from the corner it hangs from. Its rows are its children.
Item {
    id: card

    required property bool isOpen
    property bool reducesMotion: false
    property real cardWidth: 176
    // The corner of the button that the card hangs from: Item.TopLeft or Item.TopRight.
    property int hangsFrom: Item.TopLeft
    default property alias rows: column.data

    signal hoverChanged(bool isInside)

    width: cardWidth
    height: 0
    visible: opacity > 0
    opacity: isOpen ? 1 : 0
    Behavior on opacity { enabled: !card.reducesMotion; StudioEaseOut { duration: 160 } }

    StudioShape {
        id: plate
        width: card.cardWidth
        height: column.implicitHeight + 8
        y: 6
        radius: 11
        color: StudioPalette.popoverFill
        strokeColor: StudioPalette.faded(StudioPalette.hairline, 1.8)
        topHighlight: StudioPalette.keyTopHighlight
        shadows: StudioShadow { color: StudioPalette.faded("black", 0.55); radius: 22; y: 18 }
        transformOrigin: card.hangsFrom
        scale: card.isOpen ? 1 : 0.97
        Behavior on scale { enabled: !card.reducesMotion; StudioEaseOut { duration: 160 } }

        HoverHandler { onHoveredChanged: card.hoverChanged(hovered) }

        Column {
            id: column
            x: 4
            y: 4
            width: parent.width - 8
        }
    }
}
