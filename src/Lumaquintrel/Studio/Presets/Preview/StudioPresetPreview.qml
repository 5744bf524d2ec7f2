import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The right side of the Presets page: what is chosen, with its graph and the controls to play or hold it.
Item {
    id: preview

    required property PresetsPagePresenter page

    objectName: "presetPreview"

    PresetPreviewPresenter {
        id: presenter
        page: preview.page
    }

    StudioShape {
        objectName: "previewPanel"
        anchors.fill: parent
        visible: presenter.hasSubject
        radius: 12
        color: StudioPalette.recessedFill
        strokeColor: StudioPalette.fieldStroke

        ColumnLayout {
            anchors { fill: parent; margins: 18 }
            spacing: 0

            RowLayout {
                objectName: "previewHeader"
                Layout.fillWidth: true
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    StudioLabel {
                        objectName: "previewTitle"
                        Layout.fillWidth: true
                        text: presenter.title
                        size: 20
                        weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                    }
                    RowLayout {
                        objectName: "previewStatus"
                        Layout.fillWidth: true
                        spacing: 0

                        StudioLabel {
                            objectName: "previewStatusText"
                            Layout.maximumWidth: parent.width
                            text: presenter.statusText
                            size: 11
                            color: presenter.statusColor
                        }
                        StudioLabel {
                            objectName: "previewSummary"
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: presenter.statusSummary
                            size: 11
                            color: StudioPalette.textTertiary
                        }
                    }
                }
                Row {
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 8

                    StudioCompareButton {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: presenter.isActive
                    }
                    StudioHoldToHearButton {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !presenter.isActive
                        presenter: presenter
                    }
                    StudioButton {
                        objectName: "play"
                        anchors.verticalCenter: parent.verticalCenter
                        // A long output name is cut here rather than the title beside it.
                        width: Math.min(implicitWidth, 260)
                        visible: !presenter.isActive
                        enabled: presenter.canPlay
                        text: presenter.playLabel
                        style: DivuduvoPrimaryButtonStyle {}
                        onClicked: presenter.play()
                    }
                }
                StudioPresetMenu {
                    Layout.alignment: Qt.AlignVCenter
                    visible: presenter.isPreset
                    presetID: presenter.presetID
                    actions: preview.page.actions
                }
            }
            StudioAuditionGraph {
                objectName: "auditionGraph"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 12
                curve: presenter.curve
                ghost: presenter.ghost
                isPlaying: presenter.isActive
                isBypassed: presenter.isDimmed

                Accessible.role: Accessible.Graphic
                Accessible.name: presenter.curveName
                Accessible.description: presenter.spokenCurve

                StudioAuditionLegend {
                    anchors { top: parent.top; right: parent.right; topMargin: 6; rightMargin: 8 }
                    visible: presenter.showsLegend
                    color: presenter.tint
                    label: presenter.title
                    playing: presenter.legendPlaying
                }
            }
        }
    }
}
