import QtQuick
import Lumaquintrel.DivuduvoControls

// A switch. It shows `isOn` and asks for the opposite with `edited`. Its `text` is spoken, not shown.
StudioButton {
    id: toggle

    property bool isOn: false

    signal edited(bool isOn)

    checkable: true
    checked: isOn
    spokenValue: StudioSpeech.onOff(isOn)
    style: DivuduvoButtonStyle { radius: height / 2; visible: false }
    contentItem: DivuduvoToggleTrack { isOn: toggle.isOn }
    containmentMask: CapsuleArea { size: Qt.size(toggle.width, toggle.height) }

    // The template flips itself on a click; here only the owner does.
    onToggled: checked = Qt.binding(() => isOn)
    onClicked: edited(!isOn)

    Accessible.onToggleAction: if (enabled) activate()
}
