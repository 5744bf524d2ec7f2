pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One output in the fold of hidden ones; a click shows it in the lists again.
StudioButton {
    id: row

    required property DevicesPagePresenter page
    required property string key
    required property string name
    required property string symbol
    required property string spoken
    required property string help

    objectName: "hidden:" + key
    implicitHeight: Math.max(44, content.implicitHeight + 12)
    text: spoken
    hoverEnabled: true
    opacity: hovered ? 1 : 0.6
    onClicked: page.setHidden(key, false)

    StudioHelp { text: row.help }
    StudioLinkPointer {}
    StudioContextMenu {
        menu: StudioMenu {
            StudioMenuItem { text: row.page.show; onTriggered: row.page.setHidden(row.key, false) }
        }
    }

    contentItem: Item {
        StudioDevicesHover { isShown: row.hovered }
        RowLayout {
            id: content
            anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 6; bottomMargin: 6 }
            spacing: 14

            StudioSymbol {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 24
                name: row.symbol
                size: 16
                color: StudioPalette.textSecondary
            }
            StudioLabel {
                Layout.fillWidth: true
                text: row.name
                size: 12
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
                    text: row.page.show
                    size: 11
                    weight: Font.DemiBold
                    color: row.hovered ? StudioPalette.textSecondary : StudioPalette.textTertiary
                    Accessible.ignored: true
                }
            }
        }
    }
}
