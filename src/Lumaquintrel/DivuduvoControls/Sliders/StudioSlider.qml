import QtQuick
import Lumaquintrel.DivuduvoControls

// A volume in any range, on a grid of `step`.
StudioSliderBase {
    id: slider

    property alias fill: bar.fill

    implicitHeight: 18
    knob: height

    StudioFillBar { id: bar; anchors.fill: parent; fraction: slider.fraction; glyph: "speaker.wave.2" }
    StudioFocusRing { visible: slider.isFocused }
}
