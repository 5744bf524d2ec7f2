import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls

// The header of one brand in the Presets page's list: its name and number of models. A click folds or unfolds its
// headphones.
StudioButton {
    id: header

    required property string name
    required property string countText
    required property bool isOpen
    required property bool isHovered

    signal hoverMoved(bool isInside)

    implicitHeight: 34
    leftPadding: 10
    rightPadding: 10
    spokenValue: isOpen ? "expanded" : "collapsed"
    spokenHint: isOpen ? "Hides its headphones." : "Shows its headphones."

    onHoveredChanged: header.hoverMoved(hovered)

    background: StudioShape {
        radius: 8
        color: header.isHovered ? StudioPalette.hoverWash : "transparent"
    }
    contentItem: RowLayout {
        spacing: 8

        StudioLabel {
            Layout.fillWidth: true
            text: header.name
            size: 12
            Accessible.ignored: true
        }
        StudioLabel {
            objectName: "brandCount"
            text: header.countText
            size: 11
            monospacedDigits: true
            color: StudioPalette.textTertiary
            elide: Text.ElideNone
            Accessible.ignored: true
        }
        StudioSymbol {
            Layout.preferredWidth: 10
            name: header.isOpen ? "chevron.down" : "chevron.right"
            size: 9
            weight: Font.DemiBold
            color: header.isOpen ? StudioPalette.textTertiary : StudioPalette.textFaint
        }
    }
}
