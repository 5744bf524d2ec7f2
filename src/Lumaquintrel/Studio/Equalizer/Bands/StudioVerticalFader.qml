import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The gain fader of one graphic band. It shows `displayValue`, steps from `value`, and asks for a gain with `edited`.
// A drag that ends signals `endGesture`, a double click `reset`. Whoever places it gives it a `label`, a
// `spokenValue` and a `hint`, and the bank whose colours it takes.
Item {
    id: fader

    required property FaderBankPresenter bands
    property real value
    property real displayValue
    property bool isBypassed
    property bool isSelected
    // A change of `displayValue` glides into place after `animationDelay` ms, unless `animates` is off.
    property bool animates
    property int animationDelay
    property string label
    property string spokenValue
    property string hint

    readonly property bool isFocused: input.activeFocus
    readonly property color ringColor: isBypassed ? StudioPalette.inactive : StudioPalette.accent
    readonly property color barColor: bands.barColor(shownValue, isBypassed)
    readonly property real zeroY: input.centreY(0, height)
    readonly property real valueY: input.centreY(shownValue, height)

    // What the knob shows on its way to `displayValue`.
    property real shownValue: displayValue

    signal edited(real value)
    signal reset
    signal endGesture

    implicitWidth: 54
    implicitHeight: 162

    Behavior on shownValue {
        enabled: fader.animates
        SequentialAnimation {
            PauseAnimation { duration: fader.animationDelay }
            NumberAnimation { duration: 550; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.3, 0.7, 0.2, 1, 1, 1] }
        }
    }

    StudioShape {
        objectName: "track"
        x: fader.width / 2 - 2.5
        y: input.knobHeight / 2
        width: 5
        height: Math.max(fader.height - input.knobHeight, 0)
        radius: 2.5
        color: StudioPalette.recessedFill
    }
    StudioShape {
        x: fader.width / 2 - 8
        y: fader.zeroY - 0.5
        width: 16
        height: 1
        color: StudioPalette.rulerTickMajor
    }
    StudioShape {
        objectName: "bar"
        readonly property real length: Math.abs(fader.valueY - fader.zeroY)

        x: fader.width / 2 - 1.5
        y: Math.min(fader.zeroY, fader.valueY) + length / 2 - height / 2
        width: 3
        height: Math.max(length, 2)
        radius: 1.5
        color: StudioPalette.faded(fader.barColor, 0.85)
    }
    StudioShape {
        objectName: "knobRing"
        x: knob.x - 2
        y: knob.y - 2
        width: knob.width + 4
        height: knob.height + 4
        radius: 6
        visible: fader.isSelected
        strokeColor: StudioPalette.faded(fader.ringColor, 0.6)
        strokeWidth: 2
    }
    StudioShape {
        id: knob
        objectName: "knob"
        x: fader.width / 2 - width / 2
        y: fader.valueY - height / 2
        width: 26
        height: input.knobHeight
        radius: 4
        color: StudioPalette.faderKnob
        strokeColor: StudioPalette.faded("white", 0.35)
        strokeWidth: 1
        shadows: [
            StudioShadow {
                color: fader.isSelected ? StudioPalette.faded(fader.ringColor, 0.35)
                                        : StudioPalette.faded(StudioPalette.accent, 0.14)
                radius: fader.isSelected ? 6 : 5
            },
            StudioShadow { color: StudioPalette.faded("black", 0.45); radius: 2; y: 1 }
        ]
    }
    StudioFocusRing {
        visible: fader.isFocused || fader.isSelected
        strokeColor: StudioPalette.faded(fader.ringColor, 0.55)
    }

    VerticalFaderInput {
        id: input
        objectName: "faderInput"
        anchors.fill: parent
        value: fader.value
        onEdited: value => fader.edited(value)
        onGestureEnded: fader.endGesture()
        onDoubleClicked: fader.reset()

        Accessible.role: Accessible.Slider
        Accessible.name: fader.label
        Accessible.description: StudioSpeech.sentences([fader.spokenValue, fader.hint])
        Accessible.focusable: true
        Accessible.onIncreaseAction: stepBy(StudioMetrics.gainStep)
        Accessible.onDecreaseAction: stepBy(-StudioMetrics.gainStep)
    }
}
