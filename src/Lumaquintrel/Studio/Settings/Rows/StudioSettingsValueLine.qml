import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls

// A label and its value on one line, as far apart as the line allows; a long label is cut at its end.
RowLayout {
    id: line

    property string label
    property string value
    property color valueColor: StudioPalette.settingsDetail
    // False where the row around it is read out as one.
    property bool isSpokenAlone: true

    spacing: 8

    StudioLabel {
        objectName: "label"
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: line.label
        size: 13
        Accessible.ignored: !line.isSpokenAlone
    }
    StudioLabel {
        objectName: "value"
        Layout.leftMargin: 8 - line.spacing
        text: line.value
        size: 13
        monospacedDigits: true
        color: line.valueColor
        elide: Text.ElideNone
        Accessible.ignored: !line.isSpokenAlone
    }
}
