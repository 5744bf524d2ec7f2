import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// "Display Settings" in the graph's header, with a card of what the graph can draw: the spectrum.
Item {
    id: menu
    objectName: "displaySettings"

    required property StudioHeaderPopoverSlot headerPopover

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    MotionPresenter { id: motion }
    DisplaySettingsPresenter { id: presenter; headerPopover: menu.headerPopover }

    StudioButton {
        id: button
        objectName: "displaySettingsButton"
        text: presenter.buttonName
        help: presenter.buttonHelp
        spokenHint: presenter.spectrumTitle
        implicitHeight: 28
        onHoveredChanged: presenter.setButtonHovered(hovered)
        onClicked: presenter.toggle()

        background: StudioShape {
            radius: 7
            color: presenter.isHighlighted ? StudioPalette.faded(StudioPalette.hairline, 0.7) : "transparent"
        }
        contentItem: Row {
            spacing: 6
            leftPadding: 8
            rightPadding: 8
            readonly property color ink: presenter.isHighlighted ? StudioPalette.textPrimary
                                                                 : StudioPalette.textTertiary

            StudioSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "slider.horizontal.3"
                size: 12
                weight: Font.Medium
                color: parent.ink
            }
            StudioLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: presenter.buttonTitle
                size: 10
                weight: Font.DemiBold
                color: parent.ink
            }
            StudioSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.down"
                size: 8
                weight: Font.DemiBold
                color: parent.ink
                rotation: presenter.isOpen ? 180 : 0
                Behavior on rotation { enabled: !motion.reducesMotion; StudioEaseOut { duration: 250 } }
            }
        }
    }

    StudioHeaderCard {
        objectName: "displaySettingsCard"
        anchors { top: button.bottom; right: button.right }
        isOpen: presenter.isOpen
        reducesMotion: motion.reducesMotion
        cardWidth: 272
        hangsFrom: Item.TopRight
        onHoverChanged: isInside => presenter.setCardHovered(isInside)

        StudioButton {
            id: spectrum
            objectName: "spectrumOption"
            width: parent.width
            text: presenter.spectrumTitle
            enabled: presenter.isSpectrumAvailable
            spokenValue: StudioSpeech.onOff(presenter.isSpectrumOn)
            spokenHint: presenter.spectrumSubtitle
            style: DivuduvoMenuRowButtonStyle {}
            onClicked: presenter.toggleSpectrum()

            contentItem: Item {
                implicitHeight: row.implicitHeight + 16

                Row {
                    id: row
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 8

                    Column {
                        width: row.width - toggle.width - row.spacing
                        spacing: 2

                        StudioLabel {
                            text: presenter.spectrumTitle
                            size: 11
                            weight: Font.Medium
                            color: StudioPalette.textSecondary
                        }
                        StudioLabel {
                            text: presenter.spectrumSubtitle
                            size: 10
                            elide: Text.ElideNone
                            color: presenter.isSpectrumAvailable ? StudioPalette.textTertiary : StudioPalette.danger
                        }
                    }
                    DivuduvoToggleTrack {
                        id: toggle
                        anchors.verticalCenter: parent.verticalCenter
                        isOn: presenter.isSpectrumOn
                        opacity: presenter.isSpectrumAvailable ? 1 : 0.4
                    }
                }
            }
        }
    }
}
