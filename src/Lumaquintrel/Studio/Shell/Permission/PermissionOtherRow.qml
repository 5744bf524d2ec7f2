import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Some other application in the picture of the privacy list.
Item {
    id: row

    required property real nameWidth

    height: 52

    StudioShape {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 7
        gradient: [Qt.rgba(1, 1, 1, 0.16), Qt.rgba(1, 1, 1, 0.08)]
    }
    StudioShape {
        anchors { left: icon.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: row.nameWidth
        height: 7
        radius: 3.5
        color: Qt.rgba(1, 1, 1, 0.13)
    }
    PermissionSwitch { anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter } }
}
