import QtQuick
import Lumaquintrel.Controls

// Mutes and unmutes one volume. It only reports the click: its owner toggles the mute and passes the new `isMuted`.
StudioButton {
    id: disc

    required property bool isMuted
    // What is muted: an app's name, or "Other apps".
    required property string name

    readonly property string verb: isMuted ? "Unmute" : "Mute"

    implicitWidth: 32
    implicitHeight: 32
    text: verb + " " + name
    help: verb
    hoverEnabled: true
    contentItem: Item {
        StudioShape {
            anchors.fill: parent
            radius: width / 2
            color: disc.isMuted ? StudioPalette.danger
                                : disc.hovered ? StudioPalette.discStrokeHovered : StudioPalette.discStroke
        }
        StudioSymbol {
            anchors.centerIn: parent
            name: disc.isMuted ? "speaker.slash.fill" : "speaker.wave.2.fill"
            size: 12
            weight: Font.DemiBold
            color: disc.isMuted ? StudioPalette.onDanger : StudioPalette.textPrimary
        }
    }
}
