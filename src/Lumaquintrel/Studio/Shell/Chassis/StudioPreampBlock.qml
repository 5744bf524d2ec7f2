import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The chassis's second group: the preamp of the curve being edited, and automatic gain under it.
Item {
    id: block

    objectName: "preamp"
    implicitWidth: Math.max(preampRow.width, autoGain.implicitWidth - 10)
    implicitHeight: 34

    PreampPresenter { id: preamp }

    // 9 points high; what it holds is centred on its middle line and reaches beyond it.
    Item {
        id: preampRow
        width: label.width + 10 + ruler.width + 10 + field.width
        height: 9

        StudioLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: preamp.labelWidth
            text: preamp.label
            size: 10.5
            weight: Font.DemiBold
            color: StudioPalette.textSecondary
            elide: Text.ElideNone
            Accessible.ignored: true
        }
        StudioRulerSlider {
            id: ruler
            objectName: "preampRuler"
            x: label.width + 10
            y: parent.height / 2 - 9
            width: 206 - preamp.labelWidth
            value: preamp.value
            from: preamp.from
            to: preamp.to
            step: preamp.step
            accent: preamp.accent
            cut: preamp.cut
            knobTint: preamp.knobTint
            trackTestKey: "preampTrack"
            label: preamp.label
            spokenValue: preamp.valueText
            onEdited: value => preamp.setPreamp(value)
            onReset: preamp.reset()
        }
        StudioPreampValueField {
            id: field
            x: ruler.x + ruler.width + 10
            anchors.verticalCenter: parent.verticalCenter
            preamp: preamp
        }
    }
    StudioAutoGainButton {
        id: autoGain
        x: -5
        y: 9 + 8.5 - 2
        height: 16.5 + 4
        preamp: preamp
    }
}
