pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Gives the item it is declared in the preset's menu: on a secondary click, or with `openFromKeyboard`.
StudioContextMenu {
    id: context

    required property string presetID
    required property StudioPresetActionModel actions

    // Under the item's leading edge, as the menu key opens it.
    function openFromKeyboard() {
        context.openAt(12, context.height - 4);
    }

    menu: Component {
        StudioPresetMenuItems {
            presetID: context.presetID
            actions: context.actions
        }
    }
}
