import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One column of the fader bank: the gain pill, the fader and the frequency.
Column {
    id: column

    required property FaderBankPresenter bands
    // The Studio's greeting: the pills fade in and the faders rise from 0 dB, unless it is over.
    property bool isBeforeHello
    property bool isHelloDone
    required property int band
    required property real frequency

    readonly property real gain: bands.gains[band] ?? 0
    readonly property bool isSelected: bands.selectedBand === band
    readonly property bool isBypassed: bands.isBypassed
    readonly property color bandColor: column.bands.bandColor(gain, isSelected, isBypassed)

    spacing: 5

    StudioBandValueField {
        objectName: "pill"
        anchors.horizontalCenter: parent.horizontalCenter
        gain: column.gain
        frequency: column.frequency
        color: column.bandColor
        background: column.bands.pillFill(column.gain, column.isSelected, column.isBypassed)
        accent: column.isBypassed ? StudioPalette.inactive : StudioPalette.accent
        opacity: column.isBeforeHello ? 0 : 1
        onEdited: value => column.bands.setGain(column.band, value)
        Accessible.name: column.bands.gainFieldName(column.frequency)

        Behavior on opacity {
            enabled: !column.isHelloDone
            SequentialAnimation {
                PauseAnimation { duration: 120 }
                StudioEaseOut { duration: 500 }
            }
        }
    }
    StudioVerticalFader {
        objectName: "fader"
        bands: column.bands
        anchors.horizontalCenter: parent.horizontalCenter
        width: 54
        height: 162
        value: column.gain
        displayValue: column.isBeforeHello ? 0 : column.gain
        animates: !column.isHelloDone
        animationDelay: 150 + 35 * column.band
        isBypassed: column.isBypassed
        isSelected: column.isSelected
        label: column.bands.spokenFrequency(column.frequency)
        spokenValue: column.bands.decibelText(column.gain)
        hint: column.bands.bandHint
        onEdited: value => column.bands.setGain(column.band, value)
        onReset: column.bands.reset(column.band)
        onEndGesture: column.bands.endGesture()
    }
    StudioLabel {
        objectName: "frequency"
        anchors.horizontalCenter: parent.horizontalCenter
        text: column.bands.frequencyLabel(column.frequency)
        size: 10
        monospacedDigits: true
        color: column.isSelected ? StudioPalette.textPrimary : StudioPalette.textTertiary
    }
}
