import QtQuick
import QtQuick.Layouts
import Lumaquintrel.Controls
import Lumaquintrel.Studio

// The root view: header, notice, page and chassis in one column, over the room.
Item {
    RootPresenter { id: studio }
    Binding { target: StudioFont; property: "isContentScaled"; value: studio.isScaled }

    StudioRoom { anchors.fill: parent }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StudioHeader {
            Layout.fillWidth: true
            studio: studio
        }
        StudioNoticeStrip {
            Layout.fillWidth: true
            isAllowed: studio.allowsNotice
        }
        Loader {
            objectName: "page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: studio.pageFile
        }
        Loader {
            Layout.fillWidth: true
            active: studio.showsChassis
            visible: active
            sourceComponent: StudioChassis {}
        }
    }
    StudioWindowBorder { anchors.fill: parent }
    StudioResizeEdges {
        anchors.fill: parent
        visible: !studio.isScaled
    }
    StudioFirstRunSheet {}
}
