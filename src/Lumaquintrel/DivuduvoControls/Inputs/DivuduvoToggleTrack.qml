import QtQuick
import Lumaquintrel.DivuduvoControls

// The picture of a switch. It takes no input. The knob jumps, unless it is given an `animationDuration` in ms.
StudioShape {
    id: track

    property bool isOn: false
    property real knob: 14
    property int animationDuration: 0

    // From 0 when off to 1 when on.
    property real position: isOn ? 1 : 0

    implicitWidth: 32
    implicitHeight: 18
    radius: height / 2
    color: StudioPalette.mixed(StudioPalette.faded(StudioPalette.textFaint, 0.4), StudioPalette.accent, position)

    Behavior on position {
        enabled: track.animationDuration > 0
        StudioEaseOut { duration: track.animationDuration }
    }

    StudioShape {
        objectName: "toggleKnob"
        x: y + track.position * (track.width - track.height)
        y: (track.height - track.knob) / 2
        width: track.knob
        height: track.knob
        radius: track.knob / 2
        color: "white"
        shadows: StudioShadow { color: StudioPalette.faded("black", 0.35); radius: 1; y: 1 }
    }
}
