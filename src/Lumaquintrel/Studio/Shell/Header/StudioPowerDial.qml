import QtQuick
import Lumaquintrel.DivuduvoControls

// The round face of the power control.
StudioShape {
    id: dial

    required property bool isLive
    required property bool isLit
    required property bool isPressed
    required property color faceColor

    component Fade: Behavior {
        enabled: !StudioReducesMotion.value
        StudioEaseOut { duration: 250 }
    }

    objectName: "dial"
    width: 34
    height: 34
    radius: 17
    color: isLit ? StudioPalette.faded(faceColor, 0.12) : isLive ? faceColor : StudioPalette.buttonFill
    strokeColor: isLit ? StudioPalette.faded(faceColor, 0.8) : StudioPalette.fieldStroke
    strokeWidth: isLit ? 2 : 1
    scale: isLive && isPressed ? 0.94 : 1
    shadows: StudioShadow {
        // Only the fill casts it; ring and glyph would add twice as much again to a glow of 0.22.
        color: StudioPalette.faded(dial.faceColor, dial.isLit ? 3 * 0.22 : 0)
        radius: 9

        Fade on color {}
    }

    Fade on color {}
    Fade on strokeColor {}
    Fade on strokeWidth {}
    Behavior on scale {
        enabled: !StudioReducesMotion.value
        StudioEaseOut { duration: 120 }
    }

    StudioSymbol {
        anchors.fill: parent
        name: "power"
        size: 15
        weight: Font.DemiBold
        color: dial.isLit ? dial.faceColor : dial.isLive ? StudioPalette.textTertiary : StudioPalette.textSecondary

        Fade on color {}
    }
}
