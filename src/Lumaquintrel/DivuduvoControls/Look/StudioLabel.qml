import QtQuick
import Lumaquintrel.DivuduvoControls

// Text in the interface font. Always plain, whatever a device, an app or a file calls itself.
Text {
    property real size: 13
    property int weight: Font.Normal
    property bool monospacedDigits: false
    property real tracking: 0
    // See StudioFont.font: for the names in long lists.
    property bool isShaped: true

    // Asked again of every text, so that a list that sets many names at a keystroke makes its fonts anew only where a
    // name needs shaping and the one before did not, or the other way round.
    readonly property bool isSetShaped: isShaped || StudioFont.needsShaping(text)

    font: StudioFont.font(size, weight, monospacedDigits, tracking, isSetShaped)
    renderType: StudioFont.isContentScaled ? Text.QtRendering : Text.NativeRendering
    color: StudioPalette.textPrimary
    textFormat: Text.PlainText
    elide: Text.ElideRight
    // Named so, a right-to-left name starts where the others in its column do, rather than at the far edge.
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
