import QtQuick
import Lumaquintrel.DivuduvoControls

// The header of one brand in the Presets page's list: its name and number of models. A click folds or unfolds its
// headphones. It never takes the keyboard, which stays with the list, so that Space there holds a row.
Item {
    id: header

    // The labels' own texts, so that a header that shows another brand hands each on once.
    property alias name: brandName.text
    property alias countText: count.text
    required property bool isOpen
    required property bool isHovered

    signal clicked
    signal hoverMoved(bool isInside)

    implicitHeight: 34

    // What a screen reader says, `Accessible.name` and `Accessible.description`, the list sets from its row's words:
    // properties of its own would copy them once more at every row filled.
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    StudioShape {
        anchors.fill: parent
        radius: 8
        color: header.isHovered ? StudioPalette.hoverWash : "transparent"
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: header.clicked()
        onContainsMouseChanged: header.hoverMoved(containsMouse)
    }

    StudioLabel {
        id: brandName
        x: 10
        y: Math.round((header.height - implicitHeight) / 2)
        width: count.x - 8 - x
        size: 12
        isShaped: false
        Accessible.ignored: true
    }
    StudioLabel {
        id: count
        objectName: "brandCount"
        x: Math.round(chevron.x - 8 - width)
        y: Math.round((header.height - implicitHeight) / 2)
        size: 11
        monospacedDigits: true
        color: StudioPalette.textTertiary
        elide: Text.ElideNone
        Accessible.ignored: true
    }
    StudioSymbol {
        id: chevron
        x: header.width - 10 - width
        y: (header.height - height) / 2
        width: 10
        name: header.isOpen ? "chevron.down" : "chevron.right"
        size: 9
        weight: Font.DemiBold
        color: header.isOpen ? StudioPalette.textTertiary : StudioPalette.textFaint
    }
}
