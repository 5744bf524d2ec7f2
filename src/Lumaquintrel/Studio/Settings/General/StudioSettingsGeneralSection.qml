pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The General section: whether the application opens at login, the shortcut that works in every app, the Dock icon,
// the wave beside the tray icon and how much the Studio moves. It keeps nothing: each row shows its presenter.
StudioSettingsCard {
    id: section

    objectName: "generalSection"

    LaunchAtLoginPresenter { id: login }
    ShortcutPresenter { id: hotkey }
    DockIconPresenter { id: dockIcon }
    MotionSettingsPresenter { id: motion }

    StudioSettingsRow {
        objectName: "loginRow"
        title: login.title
        detail: login.caption
        detailColor: login.isCaptionWarning ? StudioPalette.danger : StudioPalette.settingsDetail

        Row {
            spacing: 8

            StudioButton {
                objectName: "openLoginSettings"
                anchors.verticalCenter: parent.verticalCenter
                visible: login.showsOpenSettings
                text: login.openSettingsTitle
                style: DivuduvoSettingsButtonStyle { textColor: StudioPalette.textPrimary }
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
    }
    StudioSettingsRow {
        objectName: "shortcutRow"
        title: hotkey.title
        detail: hotkey.caption
        detailColor: hotkey.isCaptionWarning ? StudioPalette.danger : StudioPalette.settingsDetail

        StudioShortcutControl { shortcut: hotkey }
    }
    StudioSettingsRow {
        objectName: "dockIconRow"
        title: dockIcon.title
        detail: dockIcon.caption
        detailColor: dockIcon.isCaptionWarning ? StudioPalette.danger : StudioPalette.settingsDetail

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
                            StudioDockIconArtwork { width: 16; height: 16; choice: entry.key; isPreview: true }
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
    StudioSettingsRow {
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

                        objectName: "wave:" + key
                        text: title
                        isChecked: isSelected
                        onTriggered: motion.chooseWave(key)
                    }
                }
            }
        }
    }
    StudioSettingsRow {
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
