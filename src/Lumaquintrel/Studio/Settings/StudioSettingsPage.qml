import QtQuick
import Lumaquintrel.Studio

StudioPage_Layout {
    objectName: "settingsPage"

    StudioSettingsGeneralSection {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 640)
    }
}
