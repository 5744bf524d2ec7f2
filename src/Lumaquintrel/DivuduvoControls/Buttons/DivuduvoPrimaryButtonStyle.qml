import QtQuick
import Lumaquintrel.DivuduvoControls

// The call to action of a sheet or a page.
DivuduvoButtonStyle {
    implicitHeight: 30
    leadingPadding: 14
    radius: 8
    labelColor: StudioPalette.onAccent
    color: isDown ? StudioPalette.accentPressed : StudioPalette.accent
    shadows: StudioShadow { color: StudioPalette.accentGlow; radius: 8 }
    // The plate fades alone: a faded dark title would vanish in it.
    opacity: isEnabled ? 1 : 0.4
    disabledOpacity: 1
}
