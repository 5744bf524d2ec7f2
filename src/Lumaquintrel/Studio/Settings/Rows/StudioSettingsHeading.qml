import QtQuick
import Lumaquintrel.DivuduvoControls

// A heading between two cards of a section; the first of a section has no room above it.
Item {
    id: heading

    property string title
    property bool isFirst: false

    width: parent ? parent.width : implicitWidth
    implicitHeight: label.y + label.height + 8

    StudioLabel {
        id: label
        y: heading.isFirst ? 0 : 24
        width: heading.width
        height: 20
        text: heading.title
        size: 14
        weight: Font.Medium
        Accessible.role: Accessible.Heading
    }
}
