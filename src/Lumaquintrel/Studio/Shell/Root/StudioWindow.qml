import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The root view: header, notice, page and chassis in one column, over the room.
Item {
    RootPresenter { id: studio }

    StudioShape {
        anchors.fill: parent
        radius: studio.cornerRadius
        color: StudioPalette.windowBackground
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item { implicitHeight: 60 }
        Loader {
            objectName: "page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: studio.pageFile
        }
        Loader {
            Layout.fillWidth: true
            z: 1
            active: studio.showsChassis
            visible: active
            sourceComponent: StudioChassis { cornerRadius: studio.cornerRadius }
        }
    }
}
