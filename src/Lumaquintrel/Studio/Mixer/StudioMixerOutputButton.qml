import QtQuick
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// Which output one app plays on, with the others in its menu. Its place is a module's bottom-trailing corner, which in
// this system stays empty: no view shows it.
StudioMenuButton {
    id: button

    required property string key
    required property string name

    signal chosen

    implicitWidth: label.implicitWidth + 14
    implicitHeight: 24
    hoverEnabled: true
    text: "Output for " + name
    spokenValue: output.spokenValue
    help: output.help

    MixerOutputPresenter {
        id: output
        key: button.key
        name: button.name
        onChosen: button.chosen()
    }

    contentItem: Item {
        StudioShape {
            anchors.fill: parent
            radius: 6
            color: output.hasRoute ? (button.hovered ? StudioPalette.discStrokeHovered : StudioPalette.discStroke)
                                   : (button.hovered ? StudioPalette.discStroke : "transparent")
        }
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 4

            StudioSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "airplayaudio"
                size: 11
                weight: Font.DemiBold
                color: output.hasRoute ? StudioPalette.textPrimary : StudioPalette.textSecondary
            }
            StudioLabel {
                text: "Output"
                size: 11
                weight: Font.DemiBold
                color: output.hasRoute ? StudioPalette.textPrimary : StudioPalette.textSecondary
                Accessible.ignored: true
            }
        }
    }

    menu: StudioMenu {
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
}
