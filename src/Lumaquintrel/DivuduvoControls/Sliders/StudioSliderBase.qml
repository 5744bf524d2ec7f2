import QtQuick
import Lumaquintrel.DivuduvoControls

// What the three sliders share. A slider shows `value` and asks for another with `edited`; whoever places it gives
// it a `label` and a `spokenValue`.
FocusScope {
    id: slider

    property alias value: input.shownValue
    property alias from: input.minimumValue
    property alias to: input.maximumValue
    property alias step: input.stepSize
    property alias snaps: input.snaps
    property alias knob: input.knob
    property string label
    property string spokenValue

    readonly property alias isFocused: input.activeFocus
    readonly property alias fraction: input.fraction
    readonly property alias valueX: input.valueX
    readonly property alias zeroX: input.zeroX

    signal edited(real value)
    signal doubleClicked

    implicitWidth: 160
    opacity: enabled ? 1 : 0.4

    SliderInput {
        id: input
        anchors.fill: parent
        focus: true
        onEdited: value => slider.edited(value)
        onDoubleClicked: slider.doubleClicked()

        Accessible.role: Accessible.Slider
        Accessible.name: slider.label
        Accessible.description: slider.spokenValue
        Accessible.focusable: true
        Accessible.onIncreaseAction: stepBy(1)
        Accessible.onDecreaseAction: stepBy(-1)
    }
}
