import QtQuick
import Lumaquintrel.Controls

// The header of one brand in the Presets page's list: its name and number of models. A click folds or unfolds its
// headphones. It never takes the keyboard, which stays with the list, so that Space there holds a row.
Item {
    id: header

    required property string name
    required property string countText
    required property bool isOpen
    required property bool isHovered
    required property string spokenName
    required property string spokenDescription

    signal clicked
    signal hoverMoved(bool isInside)

    implicitHeight: 34

    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    Accessible.description: spokenDescription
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
        x: 10
        y: Math.round((header.height - implicitHeight) / 2)
        width: count.x - 8 - x
        text: header.name
        size: 12
        isShaped: false
        Accessible.ignored: true
    }
    StudioLabel {
        id: count
        objectName: "brandCount"
        x: Math.round(chevron.x - 8 - width)
        y: Math.round((header.height - implicitHeight) / 2)
        text: header.countText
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
