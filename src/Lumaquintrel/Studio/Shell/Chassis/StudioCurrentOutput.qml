pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The chassis's first group: the current output's glyph and name, which lead to the Devices page, and its volume.
// The pointer on it brings up the device preview above it.
Item {
    id: row

    required property ChassisPresenter output
    required property bool reducesMotion

    readonly property real padding: 8

    objectName: "currentOutput"
    implicitWidth: 250
    implicitHeight: content.implicitHeight + 12

    HoverHandler {
        id: hover
        onHoveredChanged: row.output.pointerOverRow(hovered)
    }

    StudioShape {
        anchors.fill: parent
        radius: 8
        color: StudioPalette.faded(StudioPalette.hairline, row.output.isShowingPreview ? 0.5 : 0)

        Behavior on color {
            enabled: !row.reducesMotion
            StudioEaseOut { duration: 140 }
        }
    }
    RowLayout {
        id: content
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: row.padding; rightMargin: row.padding }
        spacing: 10

        StudioDeviceGlyph {
            objectName: "outputGlyph"
            symbol: row.output.outputSymbol
            size: 34
            isLimiting: row.output.isLimiting
            cornerRadius: 9
            Accessible.ignored: true

            TapHandler { onTapped: row.output.showDevices() }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            StudioButton {
                objectName: "outputName"
                Layout.fillWidth: true
                Layout.topMargin: row.output.hasVolumeControl ? -3 : 0
                Layout.bottomMargin: row.output.hasVolumeControl ? 3 : 0
                text: row.output.spokenDevice
                help: row.output.devicesHelp
                spokenHint: row.output.devicesHint
                onClicked: row.output.showDevices()
                contentItem: Item {
                    implicitHeight: name.implicitHeight

                    StudioLabel {
                        id: name
                        width: Math.min(implicitWidth, parent.width - 6 - chevron.width)
                        height: parent.height
                        text: row.output.deviceName
                        size: 12
                        weight: Font.DemiBold
                        Accessible.ignored: true
                    }
                    StudioChevron {
                        id: chevron
                        x: name.width + 6
                        anchors.verticalCenter: parent.verticalCenter
                        color: StudioPalette.textSecondary
                        rotation: row.output.isShowingPreview ? -90 : 0

                        Behavior on rotation {
                            enabled: !row.reducesMotion
                            StudioEaseOut { duration: 250 }
                        }
                    }
                }
            }
            RowLayout {
                visible: row.output.hasVolumeControl
                spacing: 7

                StudioVolumeSlider {
                    objectName: "outputVolume"
                    Layout.fillWidth: true
                    implicitHeight: 16
                    label: row.output.volumeName
                    value: row.output.volume
                    spokenValue: row.output.volumeText
                    fill: row.output.isLimiting ? StudioPalette.caution : StudioPalette.volumeFill
                    glyph: "speaker.wave.2"
                    onEdited: value => row.output.setVolume(value)
                }
                StudioLabel {
                    Layout.preferredWidth: 26
                    horizontalAlignment: Text.AlignRight
                    // "100%" is a little wider than the frame in this font: it reaches into the gap on its left.
                    elide: Text.ElideNone
                    text: row.output.volumeText
                    size: 10
                    weight: Font.DemiBold
                    monospacedDigits: true
                    color: row.output.isLimiting ? StudioPalette.caution : StudioPalette.textSecondary
                    Accessible.ignored: true
                }
            }
        }
    }

    // It stays for its fade after the chassis has let it go, and comes anew each time it is shown.
    Item {
        id: preview

        readonly property bool isWanted: row.output.isShowingPreview && row.output.hasDevices

        x: -row.padding
        y: -7 - height
        width: card.implicitWidth
        height: card.implicitHeight
        z: 1
        opacity: 0
        visible: opacity > 0
        onIsWantedChanged: {
            fade.stop();
            if (isWanted || row.reducesMotion)
                opacity = isWanted ? 1 : 0;
            else
                fade.start();
        }

        StudioEaseOut { id: fade; target: preview; property: "opacity"; to: 0; duration: 140 }

        StudioLoader {
            id: card
            active: preview.visible
            sourceComponent: StudioDevicePreview {
                reducesMotion: row.reducesMotion
                onIsHoveredChanged: row.output.pointerOverPreview(isHovered)
                Component.onDestruction: if (isHovered) row.output.pointerOverPreview(false)
            }
        }
    }
}
