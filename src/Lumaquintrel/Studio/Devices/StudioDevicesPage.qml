pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Devices page: the outputs that are there and those that are remembered, with the one that plays, their presets
// and volumes, and under them the input and the sound effects. A failed switch shows above it all.
Item {
    id: page

    objectName: "devicesPage"

    DevicesPagePresenter { id: devices }

    // Brings the chosen row into sight, moving the list only as far as needed.
    function revealSelection() {
        for (let index = 0; index < outputRows.count; ++index) {
            const row = outputRows.itemAt(index);
            if (row && row.key === devices.selectedUID)
                list.reveal(row, false);
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StudioStripView {
            objectName: "failureStrip"
            Layout.fillWidth: true
            visible: devices.hasFailure
            title: devices.failureTitle
            detail: devices.failureDetail
            isAlarm: true
            actionLabel: devices.failureAction
            onAction: devices.retry()
        }
        StudioPage_Layout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            DivuduvoScrollView {
                id: list
                objectName: "devicesList"
                anchors.fill: parent
                activeFocusOnTab: true

                // Only the list's own keys: a key that a row's control does not take bubbles up here.
                Keys.onPressed: event => {
                    if (!list.activeFocus)
                        return;
                    if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
                        devices.moveSelection(event.key === Qt.Key_Down ? 1 : -1);
                        page.revealSelection();
                        event.accepted = true;
                    } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        event.accepted = devices.pressReturn();
                    }
                }

                Column {
                    spacing: 16
                    bottomPadding: 4

                    StudioDevicesCard {
                        objectName: "outputsCard"
                        width: parent.width

                        StudioLabel {
                            width: parent.width
                            height: 64
                            visible: devices.hasNoOutputs
                            horizontalAlignment: Text.AlignHCenter
                            text: devices.noOutputsText
                            size: 11
                            color: StudioPalette.textTertiary
                        }
                        Repeater {
                            id: outputRows
                            model: devices.outputs

                            StudioDevicesOutputRow {
                                width: parent.width
                                page: devices
                                onChosen: list.forceActiveFocus()
                            }
                        }
                        StudioDevicesSeparator {
                            width: parent.width
                            visible: devices.hiddenCount > 0 && devices.outputCount > 0
                        }
                        StudioDevicesHiddenFold {
                            width: parent.width
                            visible: devices.hiddenCount > 0
                            page: devices
                        }
                    }
                    StudioDevicesCard {
                        objectName: "inputCard"
                        width: parent.width

                        StudioDevicesLevelRow {
                            objectName: "inputRow"
                            width: parent.width
                            title: devices.inputTitle
                            help: devices.inputHelp
                            symbol: "mic"
                            isSwitching: devices.isInputSwitching
                            options: devices.inputOptions
                            selection: devices.inputSelection
                            pickerLabel: devices.inputPicker
                            emptyText: devices.noInputsText
                            hasLevel: devices.hasInputLevel
                            level: devices.inputLevel
                            levelText: devices.inputLevelText
                            levelLabel: devices.inputLevelName
                            noLevelMessage: devices.noInputLevel
                            titles: devices.inputTitles
                            onChosen: uid => devices.chooseInput(uid)
                            onLevelEdited: level => devices.setInputLevel(level)
                            onLevelFocused: devices.levelTouched()
                        }
                        StudioDevicesSeparator { width: parent.width }
                        StudioDevicesLevelRow {
                            objectName: "soundEffectsRow"
                            width: parent.width
                            title: devices.soundEffectsTitle
                            help: devices.soundEffectsHelp
                            symbol: "bell"
                            isSwitching: devices.isSoundEffectsSwitching
                            options: devices.soundEffectsOptions
                            selection: devices.soundEffectsSelection
                            pickerLabel: devices.soundEffectsPicker
                            emptyText: devices.noOutputsText
                            hasLevel: devices.hasAlertLevel
                            level: devices.alertLevel
                            levelText: devices.alertLevelText
                            levelLabel: devices.alertVolumeName
                            noLevelMessage: devices.noAlertVolume
                            titles: devices.soundEffectsTitles
                            onChosen: uid => devices.chooseSoundEffects(uid)
                            onLevelEdited: level => devices.setAlertLevel(level)
                            onLevelFocused: devices.levelTouched()
                        }
                    }
                }
            }
        }
    }
}
