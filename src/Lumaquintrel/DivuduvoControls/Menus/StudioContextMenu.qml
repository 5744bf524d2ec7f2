import QtQuick
import Lumaquintrel.DivuduvoControls

// Opens its `menu`, a StudioMenu, on a secondary click on the item that it is declared in, or at `openAt`.
MouseArea {
    id: area

    property alias menu: host.menu
    readonly property bool isOpen: host.openMenu !== null

    function openAt(x, y) {
        host.openAt(area, x, y);
    }

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    cursorShape: undefined
    onPressed: mouse => host.openAt(area, mouse.x, mouse.y)

    StudioMenuHost { id: host }
}
