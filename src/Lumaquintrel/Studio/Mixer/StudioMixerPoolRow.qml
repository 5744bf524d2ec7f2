pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One app under Other apps. A click gives it a volume of its own; the menu also hides it.
StudioButton {
    id: row

    required property MixerPagePresenter page
    required property string key
    required property string name
    required property string actionTitle
    required property bool isPlaying
    required property string help

    readonly property bool isLit: hovered && !page.isFull

    objectName: "pool:" + key
    implicitHeight: Math.max(38, content.implicitHeight + 12)
    text: actionTitle
    hoverEnabled: true
    onClicked: page.adjust(key)

    StudioHelp { text: row.help }
    StudioContextMenu {
        menu: StudioMenu {
            StudioMenuItem { text: row.page.adjustItem; onTriggered: row.page.adjust(row.key) }
            StudioMenuDivider {}
            StudioMenuItem { text: row.page.hideItem; onTriggered: row.page.hide(row.key) }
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
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                StudioLabel {
                    id: title
                    width: Math.min(implicitWidth, parent.width - (bars.visible ? bars.width + 6 : 0))
                    height: parent.height
                    text: row.name
                    size: 13
                    weight: Font.DemiBold
                    Accessible.ignored: true
                }
                StudioMixerBars {
                    id: bars
                    x: title.width + 6
                    anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -1 }
                    visible: row.isPlaying
                    color: row.page.isEqualizerInactive ? StudioPalette.inactive : StudioPalette.accent
                    Accessible.ignored: true
                }
            }
            StudioShape {
                Layout.preferredHeight: 26
                Layout.preferredWidth: pill.implicitWidth + 24
                radius: 7
                color: row.isLit ? StudioPalette.buttonFill : "transparent"
                strokeColor: row.isLit ? StudioPalette.buttonStroke : "transparent"

                StudioLabel {
                    id: pill
                    anchors.centerIn: parent
                    text: row.page.adjustItem
                    size: 11
                    weight: Font.DemiBold
                    color: row.page.isFull ? StudioPalette.textFaint
                                           : row.hovered ? StudioPalette.textSecondary : StudioPalette.textTertiary
                    Accessible.ignored: true
                }
            }
        }
    }
}
