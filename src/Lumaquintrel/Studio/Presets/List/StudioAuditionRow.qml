import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// One preset or headphone correction in the Presets page's list: its name, "Playing" or its second line, and its
// curve. A click shows it in the preview, a double-click plays it; the owner does both.
Item {
    id: row

    required property string title
    required property string subtitle
    required property var curve
    required property bool isHighlighted
    required property bool isPlaying
    required property bool isHovered
    // Whether the list has the keyboard: the chosen row's border is brighter then.
    required property bool isListFocused
    required property color tint
    required property real leadingInset
    required property string spokenHint

    signal chosen
    signal played
    signal hoverMoved(bool isInside)

    implicitHeight: 46

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: (isPlaying ? "Playing" : subtitle) + ". " + spokenHint
    Accessible.selected: isHighlighted
    Accessible.focusable: true
    Accessible.onPressAction: chosen()

    StudioShape {
        objectName: "rowPlate"
        anchors.fill: parent
        radius: 8
        color: row.isHighlighted ? StudioPalette.buttonFill : row.isHovered ? StudioPalette.hoverWash : "transparent"
        strokeColor: !row.isHighlighted ? "transparent"
                     : row.isListFocused ? StudioPalette.textTertiary : StudioPalette.buttonStroke
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.chosen()
        onDoubleClicked: row.played()
        onContainsMouseChanged: row.hoverMoved(containsMouse)
    }
    StudioHelp { text: row.title + "\n" + row.subtitle }

    RowLayout {
        anchors { fill: parent; leftMargin: row.leadingInset; rightMargin: 10 }
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 1

            StudioLabel {
                objectName: "rowTitle"
                Layout.fillWidth: true
                text: row.title
                size: 12
                weight: Font.DemiBold
                Accessible.ignored: true
            }
            StudioLabel {
                objectName: "rowSubtitle"
                Layout.fillWidth: true
                text: row.isPlaying ? "Playing" : row.subtitle
                size: 11
                color: row.isPlaying ? row.tint : StudioPalette.textTertiary
                Accessible.ignored: true
            }
        }
        Item { Layout.minimumWidth: 6; Layout.preferredWidth: 6 }
        StudioPresetSparkline {
            objectName: "sparkline"
            Layout.preferredWidth: 64
            Layout.preferredHeight: 24
            curve: row.curve
            color: row.isHighlighted || row.isPlaying ? row.tint : StudioPalette.textTertiary
        }
    }
}
