pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One output of the outputs card: the device and its status, the preset it plays, its volume, Switch and its menu.
// A click chooses the row and a double click switches to it.
Item {
    id: row

    required property DevicesPagePresenter page
    required property int index
    required property string key
    required property string name
    required property string symbol
    required property string status
    required property color statusColor
    required property string kindSuffix
    required property string help
    required property string description
    required property bool isPlaying
    required property bool isSwitching
    required property bool isConnected
    required property bool isAway
    required property bool isSelected
    required property bool isHovered
    required property bool isHidden
    required property bool canForget
    required property bool showsSwitch
    required property string switchTitle
    required property string hideTitle
    required property bool canHide
    required property bool isConfirmingForget
    required property string presetID
    required property string presetTitle
    required property string presetMenuName
    required property bool hasCurve
    required property var curve
    required property color curveColor
    required property bool showsVolume
    required property bool hasVolume
    required property double volume
    required property string volumeText
    required property string volumeName

    // The list takes the keyboard when a row is chosen.
    signal chosen

    objectName: "output:" + key
    // Every row but the first is drawn under a line.
    implicitHeight: 64 + (index > 0 ? 1 : 0)

    Accessible.role: Accessible.ListItem
    Accessible.name: name
    // Qt Quick 6.4 gives an item a name and a description only: no hint of its own and no named actions beside the
    // press, so the hint is read as part of the description, and "Switch to This Output" is offered by the row's
    // Switch button and its menu rather than as an action of the row.
    Accessible.description: description
    Accessible.selectable: true
    Accessible.selected: isSelected
    Accessible.onPressAction: page.selectRow(key)

    HoverHandler { onHoveredChanged: row.page.hover(row.key, hovered) }

    StudioDevicesSeparator { width: parent.width; visible: row.index > 0 }
    Item {
        id: band
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 64

        StudioShape {
            anchors { fill: parent; leftMargin: 6; rightMargin: 6; topMargin: 3; bottomMargin: 3 }
            radius: 8
            color: row.isSelected ? StudioPalette.buttonFill : row.isHovered ? StudioPalette.hoverWash : "transparent"
        }
        MouseArea {
            objectName: "hitArea"
            anchors.fill: parent
            onClicked: {
                row.page.selectRow(row.key);
                row.chosen();
            }
            onDoubleClicked: row.page.activateRow(row.key)

            StudioHelp { text: row.help }
        }
        RowLayout {
            anchors.fill: parent
            spacing: 0

            StudioDevicesTile {
                Layout.leftMargin: 16
                symbol: row.symbol
                isEmphasized: row.isPlaying
                opacity: row.isAway ? 0.6 : 1
            }
            Column {
                Layout.leftMargin: 14
                Layout.fillWidth: true
                Layout.minimumWidth: 120
                spacing: 2

                StudioLabel {
                    objectName: "name"
                    width: parent.width
                    text: row.name
                    size: 13
                    weight: Font.DemiBold
                    color: row.isAway ? StudioPalette.textSecondary : StudioPalette.textPrimary
                    Accessible.ignored: true
                }
                Row {
                    width: parent.width

                    StudioLabel {
                        id: statusText
                        objectName: "status"
                        width: Math.min(implicitWidth, parent.width)
                        text: row.status
                        size: 11
                        color: row.statusColor
                        Accessible.ignored: true
                    }
                    StudioLabel {
                        width: parent.width - statusText.width
                        text: row.kindSuffix
                        size: 11
                        color: StudioPalette.textTertiary
                        Accessible.ignored: true
                    }
                }
            }
            DivuduvoInlineConfirm {
                objectName: "forgetConfirm"
                Layout.leftMargin: 40
                Layout.preferredWidth: 540
                visible: row.isConfirmingForget
                isConfirming: true
                prompt: row.page.forgetQuestion
                actionLabel: row.page.forget
                onCancel: row.page.cancelForget()
                onConfirm: row.page.forgetRow(row.key)
            }
            Item {
                Layout.leftMargin: 40
                Layout.preferredWidth: 200
                Layout.fillHeight: true
                visible: !row.isConfirmingForget

                StudioMenuButton {
                    id: picker
                    objectName: "preset"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    text: row.presetMenuName
                    spokenValue: row.presetTitle
                    style: DivuduvoButtonStyle { radius: plate.radius; visible: false }
                    contentItem: DivuduvoPopupLabel {
                        id: plate
                        title: row.presetTitle
                        contentOpacity: row.isAway ? 0.6 : 1
                        accessory: row.hasCurve ? sparkline : null
                    }
                    menu: StudioMenu {
                        StudioDevicesPresetItems { page: row.page; uid: row.key; presetID: row.presetID }
                    }

                    Component {
                        id: sparkline

                        StudioPresetSparkline {
                            width: 40
                            height: 16
                            curve: row.curve
                            color: row.curveColor
                        }
                    }
                }
            }
            Item {
                Layout.leftMargin: 40
                Layout.preferredWidth: 300
                Layout.fillHeight: true
                visible: !row.isConfirmingForget

                StudioDevicesLevel {
                    objectName: "volume"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: row.showsVolume && row.hasVolume
                    value: row.volume
                    label: row.volumeName
                    glyph: "speaker.wave.2"
                    percentText: row.volumeText
                    onEdited: value => row.page.setRowVolume(row.key, value)
                    onFocusGained: row.page.volumeFocused(row.key)
                }
                StudioDevicesNoLevel {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: row.showsVolume && !row.hasVolume
                    message: row.page.noOutputVolume
                }
            }
            Row {
                Layout.leftMargin: 24
                Layout.rightMargin: 16
                Layout.preferredWidth: 100
                layoutDirection: Qt.RightToLeft
                spacing: 6

                StudioMenuButton {
                    objectName: "actions"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    text: row.page.outputActions
                    contentItem: Item {
                        StudioSymbol {
                            anchors.centerIn: parent
                            name: "ellipsis"
                            size: 11
                            weight: Font.DemiBold
                            color: StudioPalette.textTertiary
                        }
                    }
                    menu: StudioDevicesOutputMenu {
                        page: row.page
                        uid: row.key
                        presetID: row.presetID
                        isConnected: row.isConnected
                        isHidden: row.isHidden
                        hideTitle: row.hideTitle
                        canHide: row.canHide
                        canForget: row.canForget
                    }
                }
                StudioButton {
                    objectName: "switch"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.showsSwitch
                    enabled: !row.isSwitching
                    text: row.switchTitle
                    style: DivuduvoSecondaryButtonStyle {}
                    onClicked: row.page.activateRow(row.key)
                }
            }
        }
    }
    // Over everything, for the secondary button only.
    StudioContextMenu {
        objectName: "contextMenu"
        menu: StudioDevicesOutputMenu {
            page: row.page
            uid: row.key
            presetID: row.presetID
            isConnected: row.isConnected
            isHidden: row.isHidden
            hideTitle: row.hideTitle
            canHide: row.canHide
            canForget: row.canForget
        }
    }
}
