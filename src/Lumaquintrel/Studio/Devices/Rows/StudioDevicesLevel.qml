import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

// A level with its percentage beside it.
RowLayout {
    id: level

    property alias value: slider.value
    property alias label: slider.label
    property alias glyph: slider.glyph
    property string percentText

    signal edited(real value)
    signal focusGained

    spacing: 8

    StudioVolumeSlider {
        id: slider
        objectName: "slider"
        Layout.fillWidth: true
        Layout.preferredHeight: 18
        fill: StudioPalette.volumeFill
        spokenValue: level.percentText
        onEdited: value => level.edited(value)
        onFocusGained: level.focusGained()
    }
    StudioLabel {
        objectName: "percent"
        Layout.preferredWidth: 32
        horizontalAlignment: Text.AlignRight
        text: level.percentText
        size: 10
        weight: Font.DemiBold
        monospacedDigits: true
        color: StudioPalette.textSecondary
        elide: Text.ElideNone
        Accessible.ignored: true
    }
}
