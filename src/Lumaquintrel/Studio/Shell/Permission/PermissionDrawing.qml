import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// A picture of the system's privacy list, with the application's own row lifted out of it and switched on.
Item {
    id: drawing

    required property color blue

    function grey(white) {
        return Qt.rgba(white, white, white, 1);
    }

    implicitWidth: ownRow.width
    implicitHeight: list.height

    StudioShape {
        id: list
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440
        height: rows.height + 12
        radius: 22
        gradient: [drawing.grey(0.155), drawing.grey(0.12)]
        strokeGradient: [Qt.rgba(1, 1, 1, 0.12), Qt.rgba(1, 1, 1, 0.03)]
        shadows: StudioShadow { color: Qt.rgba(0, 0, 0, 0.5); radius: 16; y: 10 }

        Column {
            id: rows
            anchors.centerIn: parent
            opacity: 0.72

            PermissionOtherRow { width: list.width - 36; nameWidth: 132 }
            PermissionOtherRow { width: list.width - 36; nameWidth: 96 }
            Item { width: 1; height: 54 }
            PermissionOtherRow { width: list.width - 36; nameWidth: 150 }
        }
    }
    StudioShape {
        id: ownRow
        y: 106
        width: 472
        height: 62
        radius: 18
        gradient: [drawing.grey(0.235), drawing.grey(0.18)]
        strokeGradient: [Qt.rgba(1, 1, 1, 0.24), Qt.rgba(1, 1, 1, 0.05)]
        shadows: [
            StudioShadow { color: Qt.rgba(0, 0, 0, 0.62); radius: 22; y: 16 },
            StudioShadow { color: Qt.rgba(0, 0, 0, 0.3); radius: 3; y: 2 }
        ]

        AppIconView {
            id: icon
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            width: 34
            height: 34
        }
        StudioLabel {
            anchors { left: icon.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: DivuduvoWords.productName
            size: 14.5
            weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.94)
            Accessible.ignored: true
        }
        PermissionSwitch {
            anchors { right: parent.right; rightMargin: 25; verticalCenter: parent.verticalCenter }
            isOn: true
            color: drawing.blue

            PermissionRing { anchors.centerIn: parent; strokeColor: drawing.blue }
        }
    }
}
