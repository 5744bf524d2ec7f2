pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One app that the user has hidden from the list; a click shows it again.
StudioButton {
    id: row

    required property MixerPagePresenter page
    required property string key
    required property string name
    required property string actionTitle
    required property string help

    objectName: "hidden:" + key
    implicitHeight: Math.max(38, content.implicitHeight + 12)
    text: actionTitle
    hoverEnabled: true
    opacity: hovered ? 1 : 0.6
    onClicked: page.show(key)

    StudioHelp { text: row.help }
    StudioContextMenu {
        menu: StudioMenu {
            StudioMenuItem { text: row.page.showItem; onTriggered: row.page.show(row.key) }
        }
    }

    contentItem: Item {
        StudioShape {
            anchors.fill: parent
            radius: 8
            color: row.hovered ? StudioPalette.hoverWash : "transparent"
        }
        RowLayout {
            id: content
            anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 6; bottomMargin: 6 }
            spacing: 10

            StudioMixerAppIcon { key: row.key; size: 24 }
            StudioLabel {
                Layout.fillWidth: true
                text: row.name
                size: 13
                weight: Font.DemiBold
                Accessible.ignored: true
            }
            StudioShape {
                Layout.preferredHeight: 26
                Layout.preferredWidth: pill.implicitWidth + 24
                radius: 7
                color: row.hovered ? StudioPalette.buttonFill : "transparent"
                strokeColor: row.hovered ? StudioPalette.buttonStroke : "transparent"

                StudioLabel {
                    id: pill
                    anchors.centerIn: parent
                    text: row.page.showItem
                    size: 11
                    weight: Font.DemiBold
                    color: row.hovered ? StudioPalette.textSecondary : StudioPalette.textTertiary
                    Accessible.ignored: true
                }
            }
        }
    }
}
