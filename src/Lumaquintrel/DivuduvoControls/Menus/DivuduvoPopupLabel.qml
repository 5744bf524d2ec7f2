import QtQuick
import Lumaquintrel.DivuduvoControls

// The plate of a pop-up chooser. It hugs its content unless it is given a width.
StudioShape {
    id: plate

    enum Metrics { Standard, Settings }

    property string title
    property real maxTitleWidth: Infinity
    property real contentOpacity: 1
    // A small picture before the title.
    property Component accessory
    property int metrics: DivuduvoPopupLabel.Standard
    property real titleTracking: 0

    readonly property bool isStandard: metrics === DivuduvoPopupLabel.Standard
    readonly property real leadingPadding: isStandard ? 10 : 11
    readonly property real trailingPadding: isStandard ? 10 : 9
    readonly property real spacing: isStandard ? 8 : 9
    readonly property real titleX: leadingPadding + (picture.item ? picture.width + (isStandard ? spacing : 7) : 0)
    readonly property real afterTitle: spacing + chevrons.width + trailingPadding

    implicitWidth: titleX + Math.min(Math.ceil(label.implicitWidth), maxTitleWidth) + afterTitle
    implicitHeight: isStandard ? 26 : 28
    radius: isStandard ? 6 : 8
    color: isStandard ? StudioPalette.buttonFill : StudioPalette.softFill
    strokeColor: isStandard ? StudioPalette.buttonStroke : StudioPalette.softStroke

    Item {
        anchors.fill: parent
        opacity: plate.contentOpacity

        StudioLoader {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            x: plate.leadingPadding
            sourceComponent: plate.accessory
        }
        StudioLabel {
            id: label
            x: plate.titleX
            width: Math.min(plate.width - plate.titleX - plate.afterTitle, plate.maxTitleWidth)
            height: plate.height
            text: plate.title
            size: plate.isStandard ? 11 : 13
            tracking: plate.titleTracking
            Accessible.ignored: true
        }
        StudioStackedChevrons {
            id: chevrons
            anchors { right: parent.right; rightMargin: plate.trailingPadding; verticalCenter: parent.verticalCenter }
            size: plate.isStandard ? 6 : 8
            weight: plate.isStandard ? Font.Bold : Font.DemiBold
            color: plate.isStandard ? StudioPalette.textTertiary : StudioPalette.textSecondary
        }
    }
}
