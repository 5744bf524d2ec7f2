import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The input's or the sound effects' row: which device the system uses for it, and its level. It keeps to the columns
// of the output rows, so that pickers and levels line up across the cards.
Item {
    id: row

    property string title
    property string help
    property string symbol
    property bool isSwitching: false
    property var options: []
    property string selection
    property string pickerLabel
    property string emptyText
    property bool hasLevel: false
    property real level: 0
    property string levelText
    property string levelLabel
    property string noLevelMessage
    // The name of each option and of the selection, by UID.
    property var titles: ({})

    signal chosen(string uid)
    signal levelEdited(real level)
    signal levelFocused

    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        spacing: 0

        StudioDevicesTile { Layout.leftMargin: 16; symbol: row.symbol }
        StudioDevicesSectionTitle {
            Layout.leftMargin: 14
            Layout.fillWidth: true
            Layout.minimumWidth: 120
            title: row.title
            isSwitching: row.isSwitching

            StudioHelp { text: row.help }
        }
        Item {
            Layout.leftMargin: 40
            Layout.preferredWidth: 200
            Layout.fillHeight: true

            DivuduvoPopup {
                objectName: "picker"
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                visible: row.options.length > 0
                options: row.options
                selection: row.selection
                label: row.pickerLabel
                onEdited: option => row.chosen(option)

                function title(option) {
                    return row.titles[option] ?? "";
                }
            }
            StudioLabel {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.options.length === 0
                text: row.emptyText
                size: 11
                color: StudioPalette.textTertiary
            }
        }
        Item {
            Layout.leftMargin: 40
            Layout.preferredWidth: 300
            Layout.fillHeight: true

            StudioDevicesLevel {
                objectName: "level"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                visible: row.hasLevel
                value: row.level
                label: row.levelLabel
                glyph: row.symbol
                percentText: row.levelText
                onEdited: value => row.levelEdited(value)
                onFocusGained: row.levelFocused()
            }
            StudioDevicesNoLevel {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                visible: !row.hasLevel
                message: row.noLevelMessage
            }
        }
        Item { Layout.leftMargin: 24; Layout.rightMargin: 16; Layout.preferredWidth: 100; Layout.preferredHeight: 1 }
    }
}
