import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// What can be done with an output, from its ellipsis and from a secondary click on its row.
StudioMenu {
    id: menu

    required property DevicesPagePresenter page
    required property string uid
    required property string presetID
    required property bool isConnected
    required property bool isHidden
    required property string hideTitle
    required property bool canHide
    required property bool canForget

    StudioMenuItem {
        text: menu.page.switchToOutput
        enabled: menu.isConnected
        onTriggered: menu.page.activateRow(menu.uid)
    }
    StudioMenu {
        title: menu.page.plays

        StudioDevicesPresetItems { page: menu.page; uid: menu.uid; presetID: menu.presetID }
    }
    StudioMenuDivider {}
    StudioMenuItem {
        text: menu.hideTitle
        enabled: menu.canHide
        onTriggered: menu.page.setHidden(menu.uid, !menu.isHidden)
    }
    StudioMenuItem {
        text: menu.page.forgetOutput
        enabled: menu.canForget
        onTriggered: menu.page.askToForget(menu.uid)
    }
}
