import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// Automatic gain on and off, with the preamp that is applied beside it. Graphic curves only.
StudioButton {
    id: button

    required property PreampPresenter preamp

    objectName: "autoGain"
    text: preamp.autoGainName
    spokenValue: StudioSpeech.onOff(preamp.isAutoGainOn)
    enabled: preamp.canAutoGain
    opacity: enabled ? 1 : 0.4
    leftPadding: 5
    rightPadding: 5
    topPadding: 2
    bottomPadding: 2
    style: DivuduvoQuietRowButtonStyle { radius: 5 }
    onClicked: preamp.toggleAutoGain()

    contentItem: Row {
        spacing: 6

        Item {
            width: 10
            height: parent.height

            StudioCheckmark {
                anchors.centerIn: parent
                visible: button.preamp.isAutoGainOn
                width: 12
                height: 12
                size: 12
                color: button.preamp.checkColor
            }
        }
        StudioLabel {
            height: parent.height
            text: button.preamp.autoGainTitle
            size: 10
            weight: Font.DemiBold
            color: StudioPalette.textSecondary
            Accessible.ignored: true
        }
        StudioLabel {
            height: parent.height
            text: StudioSharedWords.separator
            size: 10
            color: StudioPalette.separatorDot
            Accessible.ignored: true
        }
        StudioLabel {
            objectName: "autoGainOffset"
            height: parent.height
            text: button.preamp.offsetText
            size: 10
            monospacedDigits: true
            color: StudioPalette.textTertiary
            Accessible.ignored: true
        }
    }
}
