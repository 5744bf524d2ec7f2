import QtQuick
import Lumaquintrel.DivuduvoControls

// A slider for a signed quantity, filled from zero to the value. A double click signals `reset`.
StudioSliderBase {
    id: ruler

    property color accent: StudioPalette.accent
    property color cut: StudioPalette.cut
    property color knobTint: "white"
    property bool forcesFocusLook: false
    // The objectName of an invisible band over the track.
    property string trackTestKey
    property real tickY: 13
    property real seamGap: 2

    readonly property real trackY: 7

    signal reset

    implicitHeight: 18
    knob: 14
    onDoubleClicked: reset()

    RulerTicks { y: ruler.tickY; width: ruler.width; knob: ruler.knob }
    StudioRecessedTrack {
        y: ruler.trackY
        width: Math.max(0, ruler.zeroX - ruler.seamGap)
        roundsTrailing: false
    }
    StudioRecessedTrack {
        x: ruler.zeroX + ruler.seamGap
        y: ruler.trackY
        width: Math.max(0, ruler.width - x)
        roundsLeading: false
    }
    StudioShape {
        readonly property bool isCut: ruler.valueX < ruler.zeroX

        objectName: "rulerFill"
        x: Math.min(ruler.valueX, ruler.zeroX)
        y: ruler.trackY
        width: Math.abs(ruler.valueX - ruler.zeroX)
        height: 4
        radii: isCut ? [2, 0, 0, 2] : [0, 2, 2, 0]
        color: isCut ? ruler.cut : ruler.accent
    }
    Item { objectName: ruler.trackTestKey; y: ruler.trackY; width: ruler.width; height: 4 }
    StudioShape {
        x: ruler.valueX - radius
        y: 9 - radius
        width: ruler.knob
        height: ruler.knob
        radius: ruler.knob / 2
        color: ruler.knobTint
        shadows: StudioShadow { color: StudioPalette.faded("black", 0.4); radius: 1; y: 1 }
    }
    StudioFocusRing {
        anchors { topMargin: -2; leftMargin: -5; bottomMargin: -4; rightMargin: -5 }
        visible: ruler.isFocused || ruler.forcesFocusLook
    }
}
