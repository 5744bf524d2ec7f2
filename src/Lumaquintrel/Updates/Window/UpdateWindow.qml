pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Updater

// The updater's one window: the update it found, the download and the install, the relaunch, and how a check that
// the user asked for ended. Its size follows what it says; the presenter decides everything else.
Window {
    id: window

    required property UpdateWindowPresenter presenter
    readonly property real margin: 22

    title: presenter.windowTitle
    readonly property int fittedHeight: Math.ceil(content.implicitHeight + 2 * margin)

    width: 480
    minimumWidth: width
    maximumWidth: width

    // A window manager holds a window within the limits that it last heard of, while the scene takes the new size at
    // once; so a step shorter than the last would leave the last one's bottom on the screen. The limits open first.
    function fitHeight() {
        minimumHeight = 0;
        maximumHeight = 16777215;
        height = fittedHeight;
        minimumHeight = fittedHeight;
        maximumHeight = fittedHeight;
    }
    onFittedHeightChanged: fitHeight()
    Component.onCompleted: fitHeight()
    flags: Qt.Dialog
    color: StudioPalette.popoverFill

    onClosing: close => {
        close.accepted = false;
        window.presenter.close();
    }

    Item {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: window.presenter.close()
        Keys.onReturnPressed: window.presenter.pressDefault()
        Keys.onEnterPressed: window.presenter.pressDefault()

        RowLayout {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: window.margin }
            spacing: 18

            BrandMarkView {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                implicitWidth: 44
                implicitHeight: 44
                size: 44
                tint: StudioPalette.accent
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 0

                StudioLabel {
                    objectName: "updateTitle"
                    Layout.fillWidth: true
                    text: window.presenter.title
                    size: 15
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Accessible.role: Accessible.Heading
                }
                StudioLabel {
                    objectName: "updateMessage"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    visible: text.length > 0
                    text: window.presenter.message
                    size: 12
                    color: StudioPalette.textSecondary
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
                StudioShape {
                    objectName: "updateNotes"
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    Layout.preferredHeight: Math.min(notesText.implicitHeight + 20, 170)
                    visible: window.presenter.notes.length > 0
                    radius: 8
                    color: StudioPalette.panelWell
                    strokeColor: StudioPalette.chassisEdge

                    DivuduvoScrollView {
                        anchors { fill: parent; margins: 10 }

                        StudioLabel {
                            id: notesText
                            text: window.presenter.notes
                            size: 12
                            color: StudioPalette.textSecondary
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                        }
                    }
                }
                Item {
                    objectName: "updateProgress"
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    implicitHeight: 6
                    visible: window.presenter.showsProgress

                    StudioShape {
                        anchors.fill: parent
                        radius: 3
                        color: StudioPalette.faintWash
                        strokeColor: StudioPalette.chassisEdge
                    }
                    StudioShape {
                        width: Math.max(parent.height, parent.width * window.presenter.progress)
                        height: parent.height
                        visible: window.presenter.progress > 0
                        radius: 3
                        color: StudioPalette.accent
                    }
                }
                StudioLabel {
                    objectName: "updateProgressText"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    visible: window.presenter.showsProgress && text.length > 0
                    text: window.presenter.progressText
                    size: 11
                    monospacedDigits: true
                    color: StudioPalette.textTertiary
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    visible: window.presenter.buttons.length > 0
                    spacing: 8

                    Item { Layout.fillWidth: true }
                    Repeater {
                        model: window.presenter.secondaryButtons

                        StudioButton {
                            required property string modelData
                            required property int index

                            objectName: modelData
                            text: modelData
                            enabled: window.presenter.buttonsEnabled
                            style: DivuduvoSecondaryButtonStyle {}
                            onClicked: window.presenter.press(index)
                        }
                    }
                    StudioButton {
                        visible: text.length > 0
                        objectName: text
                        text: window.presenter.defaultButton
                        enabled: window.presenter.buttonsEnabled
                        style: DivuduvoPrimaryButtonStyle {}
                        onClicked: window.presenter.pressDefault()
                    }
                }
            }
        }
    }
}
