import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// What can be done with one preset: rename, duplicate, export and delete. All four are always listed.
StudioMenu {
    id: menu

    required property string presetID
    required property StudioPresetActionModel actions

    readonly property string info: actions.infoText(presetID)

    objectName: "presetMenu"
    minimumWidth: 180

    StudioMenuItem {
        text: menu.info
        visible: menu.info !== ""
        enabled: false
    }
    StudioMenuDivider { visible: menu.info !== ""; implicitHeight: visible ? implicitContentHeight + 10 : 0 }
    StudioMenuItem {
        text: menu.actions.renameItem
        enabled: menu.actions.canRename(menu.presetID)
        onTriggered: menu.actions.rename(menu.presetID)
    }
    StudioMenuItem {
        text: menu.actions.duplicateItem
        enabled: menu.actions.canDuplicate(menu.presetID)
        onTriggered: menu.actions.duplicate(menu.presetID)
    }
    StudioMenuItem {
        text: menu.actions.exportItem
        enabled: menu.actions.canExport(menu.presetID)
        onTriggered: menu.actions.exportPreset(menu.presetID)
    }
    StudioMenuDivider {}
    StudioMenuItem {
        text: menu.actions.deleteItem
        enabled: menu.actions.canDelete(menu.presetID)
        onTriggered: menu.actions.askToDelete(menu.presetID)
    }
}
