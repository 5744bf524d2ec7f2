import QtQuick
import Lumaquintrel.DivuduvoControls

// A button that opens its `menu`, a StudioMenu, below itself.
StudioButton {
    id: button

    property alias menu: host.menu
    readonly property bool isOpen: host.openMenu !== null

    onClicked: host.openAt(button, 0, height + 4, { minimumWidth: Math.max(width, 120) })

    Keys.onDownPressed: clicked()

    StudioMenuHost { id: host }
}
