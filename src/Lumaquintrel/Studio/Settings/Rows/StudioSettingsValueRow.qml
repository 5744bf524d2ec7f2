import QtQuick
import Lumaquintrel.DivuduvoControls

// A row of a settings card that states one value: a label and its value on one line. It is read out as one.
Item {
    id: row

    property string label
    property string value
    property color valueColor: StudioPalette.settingsDetail
    property bool isSpokenAsOne: true

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(40, line.implicitHeight)

    Accessible.role: isSpokenAsOne ? Accessible.StaticText : Accessible.NoRole
    Accessible.name: isSpokenAsOne ? label : ""
    Accessible.description: isSpokenAsOne ? value : ""

    StudioSettingsValueLine {
        id: line
        label: row.label
        value: row.value
        valueColor: row.valueColor
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: 16; rightMargin: 16 }
        isSpokenAlone: !row.isSpokenAsOne
    }
}
