import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The menu of an app's output button: the default output, which ends the app's route, and the other outputs.
StudioMenu {
    required property MixerOutputPresenter output

    StudioMenuItem { text: "Output"; enabled: false }
    StudioMenuItem {
        objectName: "defaultOutput"
        text: "Default output"
        isChecked: output.routeUID === ""
        onTriggered: output.choose("")
    }
    StudioMenuItem {
        text: "Plays without EQ until Lumaquintrel restarts"
        enabled: false
        visible: output.choices.length > 0
    }
    Repeater {
        model: output.choices

        StudioMenuItem {
            required property var modelData
            objectName: "output:" + modelData.uid
            text: modelData.name
            isChecked: output.routeUID === modelData.uid
            enabled: output.areChoicesEnabled
            onTriggered: output.choose(modelData.uid)
        }
    }
}
