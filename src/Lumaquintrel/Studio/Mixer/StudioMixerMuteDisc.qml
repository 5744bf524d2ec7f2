import QtQuick
import Lumaquintrel.DivuduvoControls

// Mutes and unmutes one volume. It only reports the click: its owner toggles the mute and passes the new `isMuted`.
StudioButton {
    id: disc

    // Its owner gives it a `text` that says what is muted, "Mute Other apps", and a `help` of "Mute" or "Unmute".
    required property bool isMuted

    implicitWidth: 32
    implicitHeight: 32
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
