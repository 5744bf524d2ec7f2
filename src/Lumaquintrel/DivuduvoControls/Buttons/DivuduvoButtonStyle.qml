import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// What all button styles are: the plate behind a StudioButton, and how its label is set. A style's `implicitHeight`,
// where it has one, is the button's.
StudioShape {
    readonly property T.AbstractButton button: parent as T.AbstractButton
    readonly property bool isEnabled: enabled
    readonly property bool isDown: button !== null && button.down
    readonly property bool isHovering: button !== null && button.hovered

    property real labelSize: 12
    property int labelWeight: Font.DemiBold
    property color labelColor: StudioPalette.textPrimary
    property bool isLabelCentered: true

    property string glyph
    property real glyphSize: labelSize
    property int glyphWeight: labelWeight
    property real glyphWidth: 0  // The symbol's own.
    property real glyphSpacing: 6

    property real leadingPadding: 0
    property real trailingPadding: leadingPadding
    property real pressedOpacity: 1
    property real disabledOpacity: 0.4
    property real focusRingOutset: 3
}
