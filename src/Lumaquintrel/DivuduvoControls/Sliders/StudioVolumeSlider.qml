import QtQuick
import Lumaquintrel.DivuduvoControls

// A volume from 0 to 1: free under the pointer, in steps of 0.05 on the keys.
StudioSliderBase {
    id: slider

    property alias fill: bar.fill
    property alias glyph: bar.glyph
    property bool forcesFocusLook: false

    signal focusGained

    implicitHeight: 16
    knob: height
    step: 0.05
    snaps: false
    onIsFocusedChanged: if (isFocused) focusGained()

    StudioFillBar { id: bar; anchors.fill: parent; fraction: slider.fraction; glyph: "speaker.wave.2" }
    StudioFocusRing {
        anchors { topMargin: -4; leftMargin: -5; bottomMargin: -4; rightMargin: -5 }
        visible: slider.isFocused || slider.forcesFocusLook
    }
}
