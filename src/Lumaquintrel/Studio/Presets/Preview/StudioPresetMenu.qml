pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The preview's menu of what can be done with its preset: rename, duplicate, export, delete.
StudioMenuButton {
    id: button

    required property string presetID
    required property StudioPresetActionModel actions

    objectName: "presetActions"
    implicitWidth: 24
    implicitHeight: 24
    text: button.actions.menuName

    // A quiet glyph, borderless, that neither lights up nor washes under the pointer.
    contentItem: Item {
        StudioSymbol {
            objectName: "presetActionsGlyph"
            anchors.centerIn: parent
            name: "ellipsis"
            size: 11
            weight: Font.DemiBold
            color: StudioPalette.textTertiary
        }
    }

    menu: Component {
        StudioPresetMenuItems {
            presetID: button.presetID
            actions: button.actions
        }
    }
}
