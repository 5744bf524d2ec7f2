import QtQuick
import Lumaquintrel.DivuduvoControls

// The plate of StudioCompareKey. Holding fades in and out; hovering shows at once.
DivuduvoButtonStyle {
    id: style

    property bool isHeld: false
    property real slowdown: 1
    property bool forcesHover: false

    // From 0 at rest to 1 while held.
    property real heldness: isHeld ? 1 : 0
    readonly property bool looksHovered: (isHovering || forcesHover) && isEnabled
    readonly property color heldTint: StudioPalette.textPrimary

    implicitHeight: 28
    leadingPadding: 8
    radius: 7
    labelColor: StudioPalette.mixed(looksHovered ? StudioPalette.textPrimary : StudioPalette.textTertiary,
                                    heldTint, heldness)
    color: StudioPalette.mixed(StudioPalette.faded(StudioPalette.hairline, looksHovered ? 0.7 : 0),
                               StudioPalette.faded(heldTint, 0.1), heldness)
    strokeColor: StudioPalette.faded(heldTint, 0.35 * heldness)

    Behavior on heldness {
        enabled: !StudioReducesMotion.value
        StudioEaseOut { duration: 120 * style.slowdown }
    }
}
