import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Equalizer page's card around the response graph: a header with the title, the graph key, Compare and the
// display settings that the page hands in; the graph below it, wired to the equalizer.
StudioShape {
    id: panel
    objectName: "graphPanel"

    // The page's, shared with the display settings, so that one header card at most is open.
    required property StudioHeaderPopoverSlot headerPopover
    property Component displaySettings

    radius: 12
    color: StudioPalette.recessedFill
    strokeColor: StudioPalette.fieldStroke
    isStrokeCentered: true

    GraphPanelPresenter { id: presenter }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "graphPanelHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            spacing: 14
            z: 1

            Row {
                Layout.alignment: Qt.AlignVCenter

                StudioLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: presenter.heading
                    size: 12
                    weight: Font.DemiBold
                }
                StudioGraphKeyButton {
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: -3
                    visible: presenter.isSpectrumOn
                    headerPopover: panel.headerPopover
                    accent: presenter.tint
                    bypassed: presenter.isDimmed
                }
            }
            Item { Layout.fillWidth: true }
            StudioCompareButton {}
            StudioLoader {
                Layout.alignment: Qt.AlignVCenter
                sourceComponent: panel.displaySettings
            }
        }
        StudioHairline {}
        StudioEQGraph {
            id: graph
            objectName: "responseGraph"
            spokenName: presenter.graphName
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 8
            curve: presenter.curve
            gains: presenter.gains
            isSpectrumOn: presenter.isSpectrumOn
            isBypassed: presenter.isDimmed
            isInteractive: presenter.isInteractive
            selectedBand: presenter.selectedBand
            spokenValue: presenter.spokenCurve
            onSelectBand: band => presenter.selectBand(band)
            onSetGain: (band, gain) => presenter.setGain(band, gain)
            onResetBand: band => presenter.resetBand(band)
            onEndGesture: presenter.endGesture()

            StudioShape {
                objectName: "bypassVeil"
                visible: !presenter.isEqualizerOn
                anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
                implicitWidth: veilText.implicitWidth + 20
                implicitHeight: veilText.implicitHeight + 8
                radius: 6
                color: StudioPalette.buttonFill
                strokeColor: StudioPalette.buttonStroke

                StudioLabel {
                    id: veilText
                    anchors.centerIn: parent
                    text: presenter.bypassVeilText
                    size: 10
                    weight: Font.DemiBold
                    color: StudioPalette.textSecondary
                }
            }
        }
    }
}
