pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The column of sections at the page's left. Up and Down move through them while it has the keyboard.
StudioFocusScope {
    id: rail

    required property SettingsPagePresenter page

    objectName: "settingsRail"
    activeFocusOnTab: true
    onActiveFocusChanged: page.setRailFocused(activeFocus)
    onFocusArrived: byKeyboard => {
        if (byKeyboard)
            page.railReachedByKeyboard();
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            rail.page.step(event.key === Qt.Key_Down ? 1 : -1);
            event.accepted = true;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: StudioPalette.sidebarFill
    }
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: StudioPalette.hairline
    }
    Column {
        anchors { fill: parent; leftMargin: 15; rightMargin: 15; topMargin: 16 }
        spacing: 4

        Repeater {
            model: rail.page.railTitles

            StudioSettingsRailRow {
                required property int index
                required property string modelData

                width: parent.width
                page: rail.page
                section: index
                title: modelData
                onClicked: {
                    rail.page.select(index, true);
                    rail.forceActiveFocus(Qt.MouseFocusReason);
                }
            }
        }
    }
}
