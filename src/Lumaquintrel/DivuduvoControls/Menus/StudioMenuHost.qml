import QtQuick
import Lumaquintrel.DivuduvoControls

// Keeps a StudioMenu alive only while it is open, so that a list of rows pays for none of its menus.
QtObject {
    id: host

    property Component menu
    property StudioMenu openMenu

    readonly property Connections closing: Connections {
        target: host.openMenu

        function onClosed() {
            host.openMenu.destroy();
            host.openMenu = null;
        }
    }

    function openAt(owner, x, y, properties) {
        if (openMenu || !menu)
            return;
        openMenu = menu.createObject(owner, properties ?? {}) as StudioMenu;
        openMenu.popup(owner, x, y);
    }
}
