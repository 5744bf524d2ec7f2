pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Where the curve is shaped: the preset column on the left, and the preset being edited with its graph and bands on
// the right. The page owns the sheets, the confirmation and the alerts that its controls open.
//
// Made while another page is still in sight, it makes its costliest parts one frame after another, so that no frame
// takes long, and says when it is whole; made in sight, it makes them all at once.
Item {
    id: page

    property string presetQuery
    property string renamingPresetID
    property bool isConvertingToParametric: false

    // The graph, its display settings with the buttons under the preset list, the header above the graph, the bands
    // card, half of its faders (or its filters), the other half, the preset list, the rows in the upper half of the
    // list, and the rest, in the order that they are made; only then is the page whole. Each has a frame of its own,
    // as the costliest fill most of one.
    readonly property int partCount: 9
    property int partsMade: 0
    readonly property bool isWhole: partsMade > partCount

    // For the bands card's switch to parametric filters, which asks first.
    function askToConvert() {
        if (presenter.isGraphic)
            isConvertingToParametric = true;
    }

    objectName: "equalizerPage"
    Component.onCompleted: {
        presenter.showSpectrumAsChosen();
        if ((parent as Item)?.opacity !== 0)
            partsMade = partCount + 1;
    }

    // Each frame shown makes the next part, and asks for the frame after, whether or not the part changed the scene.
    Connections {
        target: page.Window.window
        enabled: !page.isWhole
        function onFrameSwapped() {
            ++page.partsMade;
            page.Window.window.update();
        }
    }

    MotionPresenter { id: motion }
    // The one card that the graph's header has open.
    StudioHeaderPopoverSlot { id: openCard }
    StudioPresetActionModel { id: presetActions }
    EqualizerPagePresenter {
        id: presenter
        actions: presetActions
        onCreated: id => page.renamingPresetID = id
    }

    // A tap that no control takes ends band selection and typing.
    MouseArea {
        anchors.fill: parent
        onClicked: presenter.deselect()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "presetColumn"
            Layout.preferredWidth: 240
            Layout.fillHeight: true

            Rectangle {
                anchors.fill: parent
                color: StudioPalette.faded("black", 0.45)
            }
            Rectangle {
                anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                width: 1
                color: StudioPalette.hairline
            }
            ColumnLayout {
                anchors { fill: parent; leftMargin: 15; rightMargin: 15; topMargin: 18; bottomMargin: 18 }
                spacing: 0

                DivuduvoSearchField {
                    objectName: "presetSearch"
                    Layout.fillWidth: true
                    implicitHeight: 30
                    radius: 8
                    text: page.presetQuery
                    placeholder: presenter.searchPlaceholder
                    accessibilityLabel: presenter.searchPlaceholder
                    onEdited: text => page.presetQuery = text
                }
                StudioLoader {
                    Layout.topMargin: 3
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: page.partsMade >= 7
                    sourceComponent: StudioPresetList {
                        objectName: "presetList"
                        rowsReach: page.partsMade >= 9 ? 1 : page.partsMade >= 8 ? 0.5 : 0
                        reducesMotion: motion.reducesMotion
                        actions: presetActions
                        query: page.presetQuery
                        renamingID: page.renamingPresetID
                        onRenamingEnded: page.renamingPresetID = ""
                    }
                }
                StudioLoader {
                    Layout.topMargin: 10
                    Layout.fillWidth: true
                    active: page.partsMade >= 2
                    sourceComponent: ColumnLayout {
                        spacing: 8

                        StudioButton {
                            objectName: "newPreset"
                            Layout.fillWidth: true
                            text: presenter.newPresetTitle
                            symbol: "plus"
                            help: presenter.newPresetHelp
                            enabled: presenter.canCreate
                            style: DivuduvoWideButtonStyle {}
                            onClicked: {
                                page.presetQuery = "";
                                presenter.createPreset();
                            }
                        }
                        StudioButton {
                            objectName: "managePresets"
                            Layout.fillWidth: true
                            text: presenter.managePresets
                            symbol: "list.bullet"
                            help: presenter.managePresets
                            style: DivuduvoWideButtonStyle {}
                            onClicked: presenter.showPresets()
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            spacing: 10

            StudioLoader {
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                active: page.partsMade >= 3
                sourceComponent: RowLayout {
                    objectName: "editingHeader"
                    spacing: 8

                    StudioLabel {
                        objectName: "presetTitle"
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        Layout.fillWidth: true
                        text: presenter.title
                        size: 18
                        weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                    }
                    Row {
                        objectName: "editMark"
                        Layout.topMargin: 4
                        visible: presenter.markText !== ""
                        spacing: 6
                        Accessible.role: Accessible.StaticText
                        Accessible.name: presenter.markText
                        Accessible.description: presenter.markHelp

                        StudioShape {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 5
                            height: 5
                            radius: 2.5
                            color: StudioPalette.caution
                        }
                        StudioLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: presenter.markText
                            size: 12
                            weight: Font.DemiBold
                            color: StudioPalette.caution
                            elide: Text.ElideNone
                            Accessible.ignored: true
                        }

                        StudioHelp { text: presenter.markHelp }
                    }
                    Item { Layout.fillWidth: true }
                    Row {
                        spacing: 2

                        StudioButton {
                            objectName: "revert"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: presenter.showsRevert
                            text: presenter.revertTitle
                            help: presenter.revertHelp
                            style: DivuduvoQuietButtonStyle {}
                            onClicked: presenter.revert()
                        }
                        StudioButton {
                            objectName: "resetCurve"
                            anchors.verticalCenter: parent.verticalCenter
                            text: presenter.resetCurveTitle
                            help: presenter.resetCurveHelp
                            style: DivuduvoQuietButtonStyle {}
                            onClicked: presenter.resetCurve()
                        }
                    }
                    StudioButton {
                        objectName: "saveAs"
                        text: presenter.saveAsTitle
                        help: presenter.saveAsHelp
                        enabled: presenter.canSaveAs
                        style: DivuduvoRaisedKeyButtonStyle {}
                        onClicked: saveSheet.active = true
                    }
                }
            }

            StudioLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: page.partsMade >= 1
                sourceComponent: StudioGraphPanel {
                    headerPopover: openCard
                    displaySettings: page.partsMade >= 2 ? displaySettingsMenu : null
                }
            }

            // The faders in graphic mode, the filters in parametric mode.
            StudioLoader {
                Layout.fillWidth: true
                Layout.preferredHeight: 37 + 250
                active: page.partsMade >= 4
                sourceComponent: StudioBandsCard {
                    onConvert: page.askToConvert()
                    onEditFilters: filterEditor.active = true

                    StudioLoader {
                        width: parent?.width ?? 0
                        active: page.partsMade >= 5
                        sourceComponent: presenter.isGraphic ? faderBank : filterTable
                    }
                }
            }
        }
    }

    // The sheets, the confirmation and the alert are made only while they show: a page that made them all each time it
    // opened would take several frames longer to come.
    StudioLoader {
        id: saveSheet
        active: false
        sourceComponent: StudioSavePresetSheet {
            Component.onCompleted: open()
            onClosed: saveSheet.active = false
        }
    }
    StudioLoader {
        id: filterEditor
        active: false
        sourceComponent: ParametricEditorView {
            Component.onCompleted: open()
            onClosed: filterEditor.active = false
        }
    }
    Component { id: displaySettingsMenu; StudioDisplaySettingsMenu { headerPopover: openCard } }
    Component { id: faderBank; StudioFaderBank { makesAllBands: page.partsMade >= 6 } }
    Component { id: filterTable; StudioFilterTable {} }
    StudioPresetActions { actions: presetActions }

    StudioLoader {
        active: page.isConvertingToParametric
        sourceComponent: StudioModal {
            id: conversion

            Component.onCompleted: open()

            onCancelAction: page.isConvertingToParametric = false
            onDefaultAction: page.isConvertingToParametric = false

            Connections {
                target: page
                function onIsConvertingToParametricChanged() {
                    page.isConvertingToParametric ? conversion.open() : conversion.close();
                }
            }

            contentItem: StudioSheet {
                objectName: "convertConfirmation"
                implicitWidth: 400
                title: presenter.conversionTitle

                StudioLabel {
                    Layout.fillWidth: true
                    text: presenter.conversionMessage
                    size: 12
                    color: StudioPalette.textSecondary
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
                Row {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8

                    StudioButton {
                        anchors.verticalCenter: parent.verticalCenter
                        text: DivuduvoWords.cancel
                        style: DivuduvoSecondaryButtonStyle {}
                        focus: true
                        onClicked: page.isConvertingToParametric = false
                    }
                    StudioButton {
                        objectName: "confirmConvert"
                        anchors.verticalCenter: parent.verticalCenter
                        text: presenter.convertTitle
                        style: DivuduvoPrimaryButtonStyle {}
                        onClicked: {
                            page.isConvertingToParametric = false;
                            presenter.convertToParametric();
                        }
                    }
                }
            }
        }
    }
    StudioLoader {
        active: presenter.hasError
        sourceComponent: StudioAlert {
            isShown: presenter.hasError
            title: presenter.conversionFailed
            message: presenter.errorMessage
            onDismissed: presenter.clearError()
        }
    }
}
