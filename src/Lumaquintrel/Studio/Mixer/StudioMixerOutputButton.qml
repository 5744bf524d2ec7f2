pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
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
    text: routing.title
    spokenValue: routing.spokenValue
    help: routing.help

    MixerOutputPresenter {
        id: routing
        key: button.key
        name: button.name
        onChosen: button.chosen()
    }

    contentItem: Item {
        StudioShape {
            anchors.fill: parent
            radius: 6
            color: routing.hasRoute ? (button.hovered ? StudioPalette.discStrokeHovered : StudioPalette.discStroke)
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
                color: routing.hasRoute ? StudioPalette.textPrimary : StudioPalette.textSecondary
            }
            StudioLabel {
                text: routing.outputHeading
                size: 11
                weight: Font.DemiBold
                color: routing.hasRoute ? StudioPalette.textPrimary : StudioPalette.textSecondary
                Accessible.ignored: true
            }
        }
    }

    menu: StudioMixerOutputChoices { output: routing }
}
