import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One section in the rail. The Sound row also tells the verdict, beside its title while another section shows.
StudioButton {
    id: row

    required property SettingsPagePresenter page
    required property int section
    required property string title

    readonly property bool isSelected: page.selection === section
    readonly property bool isSound: section === page.soundRow

    objectName: "rail:" + title
    implicitHeight: 34
    focusPolicy: Qt.NoFocus
    text: title
    spokenValue: isSound ? page.verdictText : ""
    Accessible.selectable: true
    Accessible.selected: isSelected
    onHoveredChanged: page.hover(section, hovered)

    contentItem: Item {
        StudioShape {
            objectName: "plate"
            anchors.fill: parent
            radius: 8
            color: row.isSelected ? StudioPalette.selectedRow
                                  : row.page.hovered === row.section ? StudioPalette.hoverWash : "transparent"
            strokeWidth: row.isSelected ? 1 : 0
            strokeColor: row.page.showsFocusOutline ? StudioPalette.focusRing : StudioPalette.selectedRow
        }
        RowLayout {
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            spacing: 0

            StudioLabel {
                Layout.fillWidth: true
                text: row.title
                size: 14
                weight: row.isSelected ? Font.Medium : Font.Normal
                color: row.isSelected ? StudioPalette.textPrimary : StudioPalette.textSecondary
                Accessible.ignored: true
            }
            StudioLabel {
                objectName: "verdict"
                Layout.leftMargin: 8
                visible: row.isSound && !row.isSelected
                text: row.page.verdictText
                size: 12
                weight: Font.Medium
                color: row.page.verdictColor
                elide: Text.ElideNone
                Accessible.ignored: true
            }
        }
    }
}
