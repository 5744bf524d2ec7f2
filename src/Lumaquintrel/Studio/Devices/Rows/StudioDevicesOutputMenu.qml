import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// What can be done with an output, from its ellipsis and from a secondary click on its row.
StudioMenu {
    id: menu

    required property DevicesPagePresenter page
    required property string uid
    required property string presetID
    required property bool isConnected
    required property bool isPlaying
    required property bool isHidden
    required property bool canForget

    signal forgetAsked

    StudioMenuItem {
        text: "Switch to This Output"
        enabled: menu.isConnected
        onTriggered: menu.page.activateRow(menu.uid)
    }
    StudioMenu {
        title: "Plays"

        StudioDevicesPresetItems { page: menu.page; uid: menu.uid; presetID: menu.presetID }
    }
    StudioMenuDivider {}
    StudioMenuItem {
        text: menu.isHidden ? "Show in Lists" : "Hide from Lists"
        enabled: menu.isHidden || !menu.isPlaying
        onTriggered: menu.page.setHidden(menu.uid, !menu.isHidden)
    }
    StudioMenuItem {
        text: "Forget This Output…"
        enabled: menu.canForget
        onTriggered: {
            menu.page.askToForget(menu.uid);
            menu.forgetAsked();
        }
    }
}
