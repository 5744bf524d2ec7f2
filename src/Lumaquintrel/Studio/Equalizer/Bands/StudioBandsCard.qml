import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The lower card of the Equalizer page: a header with the mode switch over whatever is declared in it, the faders
// or the filter table. Picking "Parametric" signals `convert`, for the page to confirm; "Edit Filters…" signals
// `editFilters`.
StudioShape {
    id: card

    default property alias content: body.data

    signal convert
    signal editFilters

    objectName: "bandsCard"
    radius: 12
    color: StudioPalette.panelFill
    strokeColor: StudioPalette.fieldStroke
    strokeWidth: 1
    implicitHeight: 37 + body.implicitHeight

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            spacing: 10

            StudioLabel {
                objectName: "bandsTitle"
                text: mode.title
                size: 12
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            StudioButton {
                objectName: "editFilters"
                visible: mode.isParametric
                text: mode.editFilters
                style: DivuduvoSmallSecondaryButtonStyle {}
                onClicked: card.editFilters()
            }
            DivuduvoSegmentedControl {
                objectName: "equalizerMode"
                label: mode.modeLabel
                selected: mode.isParametric ? "parametric" : "graphic"
                segments: [
                    { value: "graphic", title: mode.graphicTitle, hint: mode.graphicHint, testFrame: "graphicMode" },
                    { value: "parametric", title: mode.parametricTitle, hint: mode.parametricHint, testFrame: "parametricMode" }
                ]
                onSelect: value => value === "parametric" ? card.convert() : mode.returnToGraphic()
            }
        }
        StudioHairline {}
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: childrenRect.height
        }
    }

    // Last, so that it goes last: what is bound to it must never see it gone.
    BandsCardPresenter { id: mode }
}
