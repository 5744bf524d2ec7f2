pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The menu of an app's output button: the default output, which ends the app's route, and the other outputs.
StudioMenu {
    id: outputMenu

    required property MixerOutputPresenter output

    StudioMenuItem { text: outputMenu.output.outputHeading; enabled: false }
    StudioMenuItem {
        objectName: "defaultOutput"
        text: outputMenu.output.defaultOutput
        isChecked: outputMenu.output.routeUID === ""
        onTriggered: outputMenu.output.choose("")
    }
    StudioMenuItem {
        text: outputMenu.output.withoutEqualizer
        enabled: false
        visible: outputMenu.output.choices.length > 0
    }
    Repeater {
        model: outputMenu.output.choices

        StudioMenuItem {
            required property var modelData
            objectName: "output:" + modelData.uid
            text: modelData.name
            isChecked: outputMenu.output.routeUID === modelData.uid
            enabled: outputMenu.output.areChoicesEnabled
            onTriggered: outputMenu.output.choose(modelData.uid)
        }
    }
}
