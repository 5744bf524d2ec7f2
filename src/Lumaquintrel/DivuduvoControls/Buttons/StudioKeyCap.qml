pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls

// One key of a shortcut. With `hasAction` it is a tiny on/off button that signals `action`.
StudioShape {
    id: cap

    property string label
    property bool isActive: false
    property bool hasAction: false

    signal action

    implicitWidth: Math.max(height, Math.ceil(text.implicitWidth) + 8)
    implicitHeight: 16
    radius: 4
    color: isActive ? StudioPalette.accent : StudioPalette.recessedFill
    strokeColor: isActive ? "transparent" : StudioPalette.buttonStroke
    shadows: StudioShadow { color: StudioPalette.faded(StudioPalette.accent, cap.isActive ? 0.3 : 0); radius: 5 }

    StudioLabel {
        id: text
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        text: cap.label
        size: 10
        weight: Font.DemiBold
        color: cap.isActive ? StudioPalette.onAccent : StudioPalette.textSecondary
        Accessible.ignored: cap.hasAction
    }
    StudioLoader {
        anchors.fill: parent
        active: cap.hasAction
        sourceComponent: StudioButton {
            spokenValue: StudioSpeech.onOff(cap.isActive)
            onClicked: cap.action()
            Accessible.name: cap.label
        }
    }
}
