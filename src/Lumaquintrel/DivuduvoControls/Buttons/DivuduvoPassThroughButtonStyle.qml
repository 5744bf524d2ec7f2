import QtQuick
import Lumaquintrel.DivuduvoControls

// Draws the label and nothing else.
DivuduvoButtonStyle {
    radius: 4
    disabledOpacity: 1
    visible: false
}
