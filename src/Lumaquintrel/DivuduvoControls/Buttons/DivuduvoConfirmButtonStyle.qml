import QtQuick
import Lumaquintrel.DivuduvoControls

// The two answers of a confirmation in place.
DivuduvoButtonStyle {
    property bool isDestructive: false

    implicitHeight: 24
    leadingPadding: 9
    radius: 6
    labelSize: 11
    labelColor: isDestructive ? StudioPalette.onDanger : StudioPalette.textSecondary
    color: isDestructive ? StudioPalette.danger : StudioPalette.buttonFill
    strokeColor: isDestructive ? "transparent" : StudioPalette.buttonStroke
    pressedOpacity: 0.8
    disabledOpacity: 1
}
