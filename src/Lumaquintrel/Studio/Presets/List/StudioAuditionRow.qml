import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One preset or headphone correction in the Presets page's list: its name, "Playing" or its second line, and its
// curve. A click shows it in the preview, a double-click plays it; the owner does both. Placed by hand rather than
// by layouts, and its names set unshaped (see StudioFont.font), as the list builds and fills rows while the user types.
Item {
    id: row

    // The labels' own texts, so that a row that shows another preset or correction hands each name on once.
    property alias title: rowTitle.text
    property alias subtitle: rowSubtitle.text
    required property var curve
    required property bool isHighlighted
    required property bool isPlaying
    required property bool isHovered
    // Whether the list has the keyboard: the chosen row's border is brighter then.
    required property bool isListFocused
    required property color tint
    required property real leadingInset
    // Asked for while the pointer is on the row only, as rows take other names at every keystroke.
    property string help

    signal chosen
    signal played
    signal hoverMoved(bool isInside)

    // The two lines, one point apart, centred together.
    readonly property real textTop: (height - rowTitle.implicitHeight - 1 - rowSubtitle.implicitHeight) / 2

    implicitHeight: 46

    // What a screen reader says after the name, `Accessible.description`, the list sets from its row's words: a
    // property of its own would copy them once more at every row filled.
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.selected: isHighlighted
    Accessible.focusable: true
    Accessible.onPressAction: chosen()

    StudioShape {
        objectName: "rowPlate"
        anchors.fill: parent
        radius: 8
        color: row.isHighlighted ? StudioPalette.buttonFill : row.isHovered ? StudioPalette.hoverWash : "transparent"
        strokeColor: !row.isHighlighted ? "transparent"
                     : row.isListFocused ? StudioPalette.focusRing : StudioPalette.buttonStroke
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.chosen()
        onDoubleClicked: row.played()
        onContainsMouseChanged: row.hoverMoved(containsMouse)
    }
    StudioHelp {
        id: rowHelp
        text: rowHelp.hovered ? row.help : ""
    }

    StudioLabel {
        id: rowTitle
        objectName: "rowTitle"
        x: row.leadingInset
        y: row.textTop
        width: sparkline.x - 6 - x
        size: 12
        weight: Font.DemiBold
        isShaped: false
        Accessible.name: ""
        Accessible.ignored: true
    }
    StudioLabel {
        id: rowSubtitle
        objectName: "rowSubtitle"
        x: rowTitle.x
        y: row.textTop + rowTitle.implicitHeight + 1
        width: rowTitle.width
        size: 11
        color: row.isPlaying ? row.tint : StudioPalette.textTertiary
        isShaped: false
        Accessible.name: ""
        Accessible.ignored: true
    }
    StudioPresetSparkline {
        id: sparkline
        objectName: "sparkline"
        x: row.width - 10 - width
        y: (row.height - height) / 2
        width: 64
        height: 24
        curve: row.curve
        color: row.isHighlighted || row.isPlaying ? row.tint : StudioPalette.textTertiary
    }
}
