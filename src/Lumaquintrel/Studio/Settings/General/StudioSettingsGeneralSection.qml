import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The General section: whether the application opens at login, the shortcut that works in every app, the Dock icon,
// the wave beside the tray icon and how much the Studio moves. It keeps nothing: each row shows its presenter.
ColumnLayout {
    id: section

    objectName: "generalSection"
    spacing: 0

    LaunchAtLoginPresenter { id: login }
    ShortcutPresenter { id: shortcut }
    DockIconPresenter { id: dockIcon }
    MotionSettingsPresenter { id: motion }

    component SettingRow: RowLayout {
        id: row

        property string title
        property string detail
        property bool isWarning
        default property alias control: trailing.data

        Layout.fillWidth: true
        Layout.minimumHeight: 56
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            spacing: 0

            StudioLabel {
                Layout.fillWidth: true
                Layout.topMargin: 9
                Layout.preferredHeight: 20
                text: row.title
                size: 14
                weight: Font.Medium
            }
            StudioLabel {
                objectName: "detail"
                Layout.fillWidth: true
                Layout.minimumHeight: 17
                Layout.bottomMargin: 10
                text: row.detail
                size: 12
                color: row.isWarning ? StudioPalette.danger : StudioPalette.settingsDetail
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
        Row {
            id: trailing
            Layout.rightMargin: 16
            spacing: 8
        }
    }

    SettingRow {
        objectName: "loginRow"
        title: login.title
        detail: login.caption
        isWarning: login.isCaptionWarning

        StudioButton {
            objectName: "openLoginSettings"
            anchors.verticalCenter: parent.verticalCenter
            visible: login.showsOpenSettings
            text: login.openSettingsTitle
            style: DivuduvoSettingsButtonStyle {}
            onClicked: login.openSettings()
        }
        DivuduvoToggle {
            objectName: "loginToggle"
            anchors.verticalCenter: parent.verticalCenter
            text: login.title
            isOn: login.isOn
            enabled: login.canToggle
            onEdited: isOn => login.setEnabled(isOn)
        }
    }
    SettingRow {
        objectName: "shortcutRow"
        title: shortcut.title
        detail: shortcut.caption
        isWarning: shortcut.isCaptionWarning

        StudioShortcutControl { shortcut: shortcut }
    }
    SettingRow {
        objectName: "dockIconRow"
        title: dockIcon.title
        detail: dockIcon.caption
        isWarning: dockIcon.isCaptionWarning

        StudioSettingsMenuButton {
            objectName: "dockIconMenu"
            text: dockIcon.title
            title: dockIcon.selectionTitle
            accessory: dockIcon.hasSelectionArtwork ? selectionArtwork : null
            menu: StudioMenu {
                Repeater {
                    model: dockIcon.choices

                    StudioMenuItem {
                        id: entry

                        required property int key
                        required property string title
                        required property bool isSelected
                        required property bool hasArtwork

                        objectName: "dockIcon:" + key
                        text: title
                        isChecked: isSelected
                        accessory: hasArtwork ? preview : null
                        onTriggered: dockIcon.choose(key)

                        Component {
                            id: preview
                            // The artwork's clear margin falls outside the square.
                            StudioDockIconArtwork { width: 16; height: 16; choice: entry.key; bleed: 2; isCropped: true }
                        }
                    }
                }
            }

            Component {
                id: selectionArtwork
                // Drawn at 22 points over a place of 18, so that its clear margin does not push the title away.
                Item {
                    width: 18
                    height: 18
                    StudioDockIconArtwork {
                        anchors.fill: parent
                        choice: dockIcon.selection
                        bleed: 2
                    }
                }
            }
        }
    }
    SettingRow {
        objectName: "waveRow"
        title: motion.waveTitle
        detail: motion.waveCaption

        StudioSettingsMenuButton {
            objectName: "waveMenu"
            text: motion.waveTitle
            title: motion.waveSelection
            menu: StudioMenu {
                Repeater {
                    model: motion.waveChoices

                    StudioMenuItem {
                        required property int key
                        required property string title
                        required property bool isSelected
                        required property bool isEnabled

                        objectName: "wave:" + key
                        text: title
                        isChecked: isSelected
                        onTriggered: motion.chooseWave(key)
                    }
                }
            }
        }
    }
    SettingRow {
        objectName: "animationsRow"
        title: motion.animationsTitle
        detail: motion.animationsCaption

        StudioSettingsMenuButton {
            objectName: "animationsMenu"
            text: motion.animationsTitle
            title: motion.animationsShown
            // With Reduce Motion on there is nothing to choose: the label stays, dimmed, and opens nothing.
            contentOpacity: motion.areAnimationsChoosable ? 1 : 0.45
            enabled: motion.areAnimationsChoosable
            menu: StudioMenu {
                Repeater {
                    model: motion.animationsChoices

                    StudioMenuItem {
                        required property int key
                        required property string title
                        required property bool isSelected
                        required property bool isEnabled

                        objectName: "animations:" + key
                        text: title
                        isChecked: isSelected
                        enabled: isEnabled
                        onTriggered: motion.chooseAnimations(key)
                    }
                }
            }
        }
    }
}
