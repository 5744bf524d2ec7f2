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
        // The page in sight, and the one that takes its place. A page that comes unseen may make its parts over a few
        // frames, so that no frame takes long; the page before stays in sight until the new one says it is whole. The
        // first page is made in sight, and so at once.
        Item {
            id: pages

            property Loader shown: first
            readonly property Loader coming: shown === first ? second : first
            readonly property bool isComing: coming.source != ""

            function follow() {
                const wanted = Qt.resolvedUrl(studio.pageFile);
                if (shown.source == wanted)
                    coming.source = "";
                else if (!shown.item)
                    shown.source = wanted;
                else if (coming.source != wanted)
                    coming.source = wanted;
                takeWhenWhole();
            }
            function takeWhenWhole() {
                if (!coming.item || Reflect.get(coming.item, "isWhole") === false)
                    return;
                const before = shown;
                shown = coming;
                before.source = "";
            }

            objectName: "page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Component.onCompleted: follow()

            Connections {
                target: studio
                function onChanged() {
                    pages.follow();
                }
            }
            Connections {
                target: pages.coming.item
                ignoreUnknownSignals: true
                function onIsWholeChanged() {
                    pages.takeWhenWhole();
                }
            }

            // The page coming is hidden as well as clear, so that it takes no click, key or focus meant for the one
            // in sight; hidden, it is still made and laid out, and looks the same once shown.
            Loader {
                id: first
                anchors.fill: parent
                z: pages.shown === first ? 1 : 0
                opacity: pages.shown === first ? 1 : 0
                visible: pages.shown === first
            }
            Loader {
                id: second
                anchors.fill: parent
                z: pages.shown === second ? 1 : 0
                opacity: pages.shown === second ? 1 : 0
                visible: pages.shown === second
            }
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
