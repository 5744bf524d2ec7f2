import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The key to the preview's graph: the previewed curve's line and name, then the dashed line of what plays now. The
// graph speaks for itself, so the key says nothing to a screen reader.
Row {
    id: legend

    property color color: StudioPalette.accent
    property string label
    property string playing

    objectName: "auditionLegend"
    spacing: 6

    Accessible.ignored: true

    StudioShape {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 2
        radius: 1
        color: legend.color
    }
    StudioLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: legend.label
        size: 11
        color: StudioPalette.textTertiary
        Accessible.ignored: true
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 1

        StudioDashSwatch {
            x: 6
            width: 16
            height: 1
        }
    }
    StudioLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: legend.playing
        size: 11
        color: StudioPalette.textTertiary
        Accessible.ignored: true
    }
}
