import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The chassis's third group: the level of what leaves the equalizer, and its held peak.
Item {
    id: zone

    required property int state
    required property bool reducesMotion
    required property bool motionPaused

    objectName: "outputZone"
    implicitWidth: 120
    implicitHeight: 34

    Accessible.role: Accessible.StaticText
    Accessible.name: readout.spokenSummary

    OutputZonePresenter { id: readout }
    StudioHelp { text: readout.help }

    Item {
        width: parent.width
        height: 9

        StudioLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: readout.labelWidth
            text: readout.label
            size: 10.5
            weight: Font.DemiBold
            color: StudioPalette.textSecondary
            elide: Text.ElideNone
            Accessible.ignored: true
        }
        StudioOutputCaretGauge {
            objectName: "caretGauge"
            x: label.width + 10
            y: parent.height / 2 - 9
            width: 110 - readout.labelWidth
            height: 26
            state: zone.state
            reducesMotion: zone.reducesMotion
            paused: zone.motionPaused
        }
    }
    Row {
        y: 9 + 8.5
        height: 16.5
        spacing: 5

        StudioLabel {
            height: parent.height
            text: readout.peakLabel
            size: 10
            monospacedDigits: true
            color: StudioPalette.textTertiary
            Accessible.ignored: true
        }
        StudioLabel {
            objectName: "outputPeak"
            height: parent.height
            text: readout.peakText
            size: 10
            weight: Font.DemiBold
            monospacedDigits: true
            color: StudioPalette.textSecondary
            elide: Text.ElideNone
            Accessible.ignored: true
        }
    }
}
