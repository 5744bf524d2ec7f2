import QtQuick
import Lumaquintrel.DivuduvoControls

DivuduvoButtonStyle {
    property bool primary: false
    property color blue

    implicitHeight: 32
    leadingPadding: 18
    radius: 16
    color: primary ? blue : Qt.rgba(1, 1, 1, 0.1)
    labelColor: Qt.rgba(1, 1, 1, primary ? 1 : 0.88)
    labelSize: 13.5
    labelWeight: Font.Medium
    glyphSize: 13
    glyphSpacing: 7
    pressedOpacity: 0.85
}
