pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Shortcut row's control: the shortcut's menu, or the recorder while a new one is recorded.
Item {
    id: control

    required property ShortcutPresenter shortcut

    implicitWidth: shortcut.isRecording ? recorder.implicitWidth : keysMenu.implicitWidth
    implicitHeight: 28

    StudioSettingsMenuButton {
        id: keysMenu
        objectName: "shortcutMenu"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !control.shortcut.isRecording
        text: control.shortcut.title
        title: control.shortcut.keys
        // The symbols stand apart, as on key caps.
        titleTracking: control.shortcut.isEnabled ? 0.65 : 0
        menu: StudioMenu {
            StudioMenuItem {
                objectName: "changeShortcut"
                text: control.shortcut.changeTitle
                onTriggered: control.shortcut.beginRecording()
            }
            StudioMenuItem {
                objectName: "toggleShortcut"
                text: control.shortcut.toggleTitle
                onTriggered: control.shortcut.toggle()
            }
        }
    }
    StudioShortcutRecorder {
        id: recorder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: control.shortcut.isRecording
        shortcut: control.shortcut
    }
}
