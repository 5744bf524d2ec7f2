pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The right-hand column of the Mixer page: the shared volume of every app without one of its own, the list of those
// apps with a fold of the hidden ones, and the mixer's messages.
StudioShape {
    id: panel

    required property MixerPagePresenter page
    required property real emptyHeight
    // The list scrolls rather than let the panel grow past it.
    required property real maximumHeight

    property bool isFoldOpen: false
    readonly property bool isEmpty: page.isPanelEmpty
    readonly property color volumeInk: page.otherAppsMuted ? StudioPalette.textTertiary
                                       : page.isEqualizerInactive ? StudioPalette.inactive : StudioPalette.volumeFill
    readonly property color signInk: page.otherAppsMuted ? StudioPalette.textTertiary
                                     : page.isEqualizerInactive ? StudioPalette.inactive : StudioPalette.accent
    readonly property real rowHeight: 38
    readonly property real listHeight: rowHeight * page.poolCount + 14
                                       + (page.hiddenCount > 0 ? rowHeight : 0)
                                       + (isFoldOpen ? rowHeight * page.hiddenCount + 20 : 0)

    objectName: "otherApps"
    implicitHeight: isEmpty ? emptyHeight : Math.min(blocks.implicitHeight + 16, maximumHeight)
    radius: 12
    color: StudioPalette.panelFill
    strokeColor: StudioPalette.faded(StudioPalette.hairline, 0.8)

    Connections {
        target: panel.page
        function onChanged() {
            if (panel.page.hiddenCount === 0)
                panel.isFoldOpen = false;
        }
    }

    Component {
        id: volumeMenu

        StudioMenu {
            StudioMenuItem {
                text: panel.page.otherAppsMuteVerb
                onTriggered: panel.page.toggleOtherAppsMute()
            }
            StudioMenuItem {
                text: panel.page.setToFull
                enabled: !panel.page.isOtherAppsAtFull
                onTriggered: panel.page.setOtherAppsFull()
            }
        }
    }

    ColumnLayout {
        id: blocks
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 16 }
        anchors.bottomMargin: panel.isEmpty ? (panel.page.isCompact ? 11 : 14) : 0
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 32

            StudioContextMenu { menu: volumeMenu }
        RowLayout {
            anchors.fill: parent
            spacing: 10

            StudioMixerFolderIcon { keys: panel.page.folderKeys }
            StudioLabel {
                text: panel.page.otherAppsTitle
                size: 13
                weight: Font.DemiBold
            }
            StudioMixerSoundSign {
                objectName: "otherAppsSign"
                Layout.alignment: Qt.AlignVCenter
                Layout.leftMargin: -4
                Layout.topMargin: 2
                visible: panel.page.isOtherAppsPlaying
                meters: panel.page.meters
                key: ""
                color: panel.signInk
                Accessible.name: panel.page.playing
            }
            Item { Layout.fillWidth: true }
            StudioMixerMuteDisc {
                objectName: "otherAppsMute"
                isMuted: panel.page.otherAppsMuted
                text: panel.page.otherAppsMuteTitle
                help: panel.page.otherAppsMuteVerb
                onClicked: panel.page.toggleOtherAppsMute()
            }
        }
        }
        StudioLabel {
            objectName: "otherAppsCaption"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: panel.page.caption
            size: 11
            color: StudioPalette.textTertiary
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            visible: panel.isEmpty
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 18
            Layout.topMargin: panel.isEmpty ? 0 : 14

            StudioContextMenu { menu: volumeMenu }
        RowLayout {
            anchors.fill: parent
            spacing: 12

            StudioSlider {
                objectName: "otherAppsVolume"
                Layout.fillWidth: true
                from: 0
                to: 1
                step: 0.01
                value: panel.page.otherAppsGain
                fill: panel.volumeInk
                label: panel.page.otherAppsVolumeName
                spokenValue: panel.page.otherAppsSpokenPercent
                onEdited: value => panel.page.setOtherAppsGain(value)
            }
            StudioLabel {
                objectName: "otherAppsPercent"
                Layout.preferredWidth: 40
                horizontalAlignment: Text.AlignRight
                text: panel.page.otherAppsPercentText
                size: 12
                weight: Font.DemiBold
                monospacedDigits: true
                color: panel.page.isOtherAppsPercentFaint ? StudioPalette.textTertiary : StudioPalette.textSecondary
            }
        }
        }
        ColumnLayout {
            objectName: "mixerMessages"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: panel.page.panelLines.length > 0
            spacing: 4

            Repeater {
                model: panel.page.panelLines

                StudioLabel {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    size: 11
                    wrapMode: Text.Wrap
                    color: panel.page.arePanelLinesAlarms ? StudioPalette.danger : StudioPalette.textSecondary
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: -16
            Layout.rightMargin: -16
            Layout.topMargin: 14
            Layout.fillHeight: true
            visible: !panel.isEmpty
            spacing: 0

            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: StudioPalette.poolDivider }
            DivuduvoScrollView {
                id: list
                Layout.fillWidth: true
                Layout.rightMargin: 6
                Layout.fillHeight: true
                Layout.minimumHeight: 0
                Layout.preferredHeight: Math.min(panel.listHeight, rows.implicitHeight)
                Layout.maximumHeight: Layout.preferredHeight

                Column {
                    id: rows
                    topPadding: 6
                    bottomPadding: 8
                    leftPadding: 7

                    Repeater {
                        model: panel.page.pool

                        StudioMixerPoolRow {
                            page: panel.page
                            width: rows.width - rows.leftPadding
                        }
                    }
                    StudioButton {
                        id: fold
                        objectName: "hiddenFold"
                        width: rows.width - rows.leftPadding
                        height: panel.rowHeight
                        visible: panel.page.hiddenCount > 0
                        hoverEnabled: true
                        text: panel.page.hiddenSpoken
                        spokenValue: panel.page.foldState(panel.isFoldOpen)
                        onClicked: panel.isFoldOpen = !panel.isFoldOpen
                        contentItem: Item {
                            StudioShape {
                                anchors.fill: parent
                                radius: 8
                                color: fold.hovered ? StudioPalette.hoverWash : "transparent"
                            }
                            RowLayout {
                                anchors { fill: parent; leftMargin: 8; rightMargin: 20 }
                                spacing: 10

                                Item {
                                    Layout.preferredWidth: 24
                                    Layout.fillHeight: true
                                    StudioSymbol {
                                        anchors.centerIn: parent
                                        name: "eye.slash"
                                        size: 12
                                        color: StudioPalette.textTertiary
                                    }
                                }
                                StudioLabel {
                                    text: panel.page.hiddenHeader
                                    size: 11
                                    weight: Font.DemiBold
                                    color: StudioPalette.textTertiary
                                    Accessible.ignored: true
                                }
                                Item { Layout.fillWidth: true }
                                Item {
                                    Layout.preferredWidth: 12
                                    Layout.fillHeight: true
                                    StudioSymbol {
                                        anchors.centerIn: parent
                                        name: panel.isFoldOpen ? "chevron.down" : "chevron.right"
                                        size: 9
                                        weight: Font.DemiBold
                                        color: StudioPalette.textTertiary
                                    }
                                }
                            }
                        }
                    }
                    StudioLabel {
                        width: rows.width - rows.leftPadding
                        height: 20
                        visible: panel.isFoldOpen
                        leftPadding: 42
                        text: panel.page.foldNote
                        size: 11
                        color: StudioPalette.textTertiary
                    }
                    Repeater {
                        model: panel.isFoldOpen ? panel.page.hidden : null

                        StudioMixerHiddenRow {
                            page: panel.page
                            width: rows.width - rows.leftPadding
                        }
                    }
                }
            }
        }
    }
}
