import QtQuick
import Lumaquintrel.DivuduvoControls

// Draws nothing; `isPressed` lets the label's owner draw a pressed look of its own.
DivuduvoPassThroughButtonStyle {
    readonly property bool isPressed: isDown
}
