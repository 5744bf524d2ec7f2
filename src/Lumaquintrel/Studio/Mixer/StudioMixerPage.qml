pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Mixer page: a module for every app with a volume of its own, beside the Other apps panel, and under them the
// count against the mixer's ceiling with Reset All.
StudioPage_Layout {
    id: page

    objectName: "mixerPage"

    MixerPagePresenter {
        id: mixer
        area: Qt.size(area.width, area.height)
    }
    MotionPresenter { id: motion }

    Item {
        id: area
        anchors.fill: parent

        RowLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: mixer.panelGap

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: mixer.columns * mixer.moduleWidth + (mixer.columns - 1) * mixer.gap
                Layout.preferredHeight: area.height
                spacing: 16

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Flow {
                        objectName: "modules"
                        width: parent.width
                        spacing: mixer.gap
                        visible: mixer.moduleCount > 0

                        Repeater {
                            model: mixer.modules

                            StudioMixerModule {
                                page: mixer
                                width: mixer.moduleWidth
                                height: mixer.moduleHeight
                                isCompact: mixer.isCompact
                                reducesMotion: motion.reducesMotion
                            }
                        }
                    }
                    StudioMixerGhost {
                        width: parent.width
                        height: mixer.moduleHeight
                        visible: mixer.moduleCount === 0
                        title: mixer.ghostTitle
                        subtitle: mixer.ghostSubtitle
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    spacing: 16

                    StudioLabel {
                        objectName: "mixerCount"
                        visible: text !== ""
                        text: mixer.countText
                        size: 11
                        monospacedDigits: true
                        color: mixer.isFull ? StudioPalette.textSecondary : StudioPalette.textFaint
                    }
                    Item { Layout.fillWidth: true }
                    StudioButton {
                        objectName: "resetAll"
                        visible: mixer.showsReset && !mixer.isConfirmingReset
                        text: mixer.resetAll
                        help: mixer.resetAllHelp
                        style: DivuduvoGhostButtonStyle {}
                        onClicked: mixer.askReset()
                    }
                    RowLayout {
                        visible: mixer.showsReset && mixer.isConfirmingReset
                        spacing: 6

                        StudioLabel {
                            Layout.rightMargin: 2
                            text: mixer.resetAllQuestion
                            elide: Text.ElideNone
                            size: 10
                            color: StudioPalette.textTertiary
                        }
                        StudioButton {
                            objectName: "confirmReset"
                            text: mixer.resetAll
                            style: DivuduvoConfirmButtonStyle { isDestructive: true }
                            onClicked: mixer.confirmReset()
                        }
                        StudioButton {
                            objectName: "cancelReset"
                            text: DivuduvoWords.cancel
                            style: DivuduvoConfirmButtonStyle {}
                            onClicked: mixer.cancelReset()
                        }
                    }
                }
            }
            StudioMixerOtherApps {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: mixer.panelWidth
                page: mixer
                emptyHeight: mixer.moduleHeight
                maximumHeight: area.height
            }
        }
    }
}
