pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls

// A pop-up chooser. It shows `selection` and asks for one of its `options` with `edited`.
StudioMenuButton {
    id: chooser

    property var options: []
    property var selection
    property string label
    property alias maxTitleWidth: plate.maxTitleWidth
    property alias accessory: plate.accessory

    signal edited(var option)

    // The text of an option. Declare a function of this name to give other texts.
    function title(option) {
        return String(option);
    }

    text: label
    spokenValue: plate.title
    style: DivuduvoButtonStyle { radius: plate.radius; visible: false }
    contentItem: DivuduvoPopupLabel { id: plate; title: chooser.title(chooser.selection) }
    menu: StudioMenu {
        Repeater {
            model: chooser.options

            StudioMenuItem {
                required property var modelData

                text: chooser.title(modelData)
                onTriggered: chooser.edited(modelData)
            }
        }
    }
}
