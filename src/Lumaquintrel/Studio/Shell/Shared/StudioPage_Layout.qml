import QtQuick
import QtQuick.Layouts

// The margins of a page, and its toolbar if it has one. What is declared in it should fill its parent.
Item {
    id: page

    default property alias content: body.data
    property alias toolbar: tools.data
    readonly property bool hasToolbar: tools.children.length > 0

    children: [
        RowLayout {
            id: tools
            anchors { top: page.top; right: page.right; topMargin: 16; rightMargin: 18 }
            spacing: 10
        },
        Item {
            id: body
            anchors { fill: page; leftMargin: 18; rightMargin: 18; bottomMargin: 16 }
            anchors.topMargin: page.hasToolbar ? tools.y + tools.height + 10 : 16
        }
    ]
}
