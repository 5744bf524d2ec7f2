import QtQuick
import Lumaquintrel.DivuduvoControls

// For a button that fills its column: `glyph` and title at the leading edge.
DivuduvoSecondaryButtonStyle {
    leadingPadding: 10
    trailingPadding: 0
    isLabelCentered: false
    glyphSize: 13
    glyphWeight: Font.Medium
    glyphWidth: 14
    glyphSpacing: 8
}
