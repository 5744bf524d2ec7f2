import QtQuick
import Lumaquintrel.DivuduvoControls

// A button on a settings card. Disabled, it greys its title and keeps its plate.
DivuduvoButtonStyle {
    property color textColor: StudioPalette.textPrimary

    implicitHeight: 28
    leadingPadding: 12
    radius: 8
    labelSize: 13
    labelWeight: Font.Medium
    labelColor: isEnabled ? textColor : StudioPalette.labelDisabled
    color: StudioPalette.faded(StudioPalette.softFill, isDown ? 0.7 : 1)
    strokeColor: StudioPalette.softStroke
    disabledOpacity: 1
}
