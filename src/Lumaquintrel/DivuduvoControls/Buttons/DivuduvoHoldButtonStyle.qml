import QtQuick
import Lumaquintrel.DivuduvoControls

// A key that acts while it is held. `onChange` hears each start and end of a press, also the end of one that the
// button does not live to see.
DivuduvoSecondaryButtonStyle {
    id: style

    // The record of the press. An owner that sets it is not told again what it already knows.
    property bool isPressed: false
    property color tint: StudioPalette.accent
    // True or false when the owner decides whether the key is lit; left undefined, the press does.
    property var held
    property real slowdown: 1

    readonly property bool isLit: held ?? isDown
    readonly property bool fades: held !== undefined && !StudioReducesMotion.value
    readonly property int fadeTime: 120 * slowdown

    signal change(bool isPressed)

    function report(pressed) {
        if (isPressed === pressed)
            return;
        isPressed = pressed;
        change(pressed);
    }

    labelColor: isLit ? tint : StudioPalette.textPrimary
    color: isLit ? StudioPalette.faded(tint, 0.1) : StudioPalette.buttonFill
    strokeColor: isLit ? StudioPalette.faded(tint, 0.35) : StudioPalette.buttonStroke

    onIsDownChanged: report(isDown)
    onVisibleChanged: if (!visible) report(false)
    Component.onDestruction: report(false)

    Behavior on labelColor { enabled: style.fades; StudioEaseOut { duration: style.fadeTime } }
    Behavior on color { enabled: style.fades; StudioEaseOut { duration: style.fadeTime } }
    Behavior on strokeColor { enabled: style.fades; StudioEaseOut { duration: style.fadeTime } }
}
