import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The preview's menu of what can be done with its preset: rename, duplicate, export, delete.
StudioMenuButton {
    id: button

    required property string presetID
    required property StudioPresetActionModel actions

    objectName: "presetActions"
    implicitWidth: 24
    implicitHeight: 24
    text: "Preset actions"

    contentItem: Item {
        StudioShape {
            anchors.fill: parent
            radius: 6
            color: button.hovered || button.isOpen ? StudioPalette.hoverWash : "transparent"
        }
        StudioSymbol {
            anchors.centerIn: parent
            name: "ellipsis"
            size: 11
            weight: Font.DemiBold
            color: button.hovered || button.isOpen ? StudioPalette.textSecondary : StudioPalette.textTertiary
        }
    }

    menu: Component {
        StudioPresetMenuItems {
            presetID: button.presetID
            actions: button.actions
        }
    }
}
