import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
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
            // The page that gave way, out of the window until the frame that shows the one in its place is done: its
            // undoing would lengthen that frame by several ms. The collection of the garbage that both leave comes
            // once the frame after that is done, so that no frame that makes a part is stopped by it.
            property Loader leaving: null
            property bool collects: false
            readonly property Loader coming: shown === first ? second : first
            readonly property bool isComing: coming.source != ""

            function follow() {
                const wanted = Qt.resolvedUrl(studio.pageFile);
                if (leaving)
                    letGo();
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
                // The page that goes leaves the window before anything else: out of it, its undoing costs no more than
                // its own objects, where in the window each of its items would be hidden and disabled one by one first.
                leaving = shown;
                leaving.item.parent = null;
                shown = coming;
            }
            // Empties the page that gave way, and lets the script engine collect what it and the making of the one
            // that came left, once its deletion is done.
            function letGo() {
                leaving.source = "";
                leaving = null;
                collects = true;
                Window.window.update();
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
                target: pages.leaving || pages.collects ? pages.Window.window : null
                function onFrameSwapped() {
                    if (pages.leaving)
                        pages.letGo();
                }
                function onAfterAnimating() {
                    if (pages.collects && !pages.leaving) {
                        pages.collects = false;
                        collection.start();
                    }
                }
            }
            // Once the frame under way is done.
            Timer {
                id: collection
                interval: 0
                onTriggered: gc()
            }
            Connections {
                target: pages.coming.item
                ignoreUnknownSignals: true
                function onIsWholeChanged() {
                    pages.takeWhenWhole();
                }
            }

            // The page coming is clear and disabled, so that it takes no click, key or focus meant for the one in
            // sight. It is not hidden: its parts lay out and paint in the frames that make them, rather than all in
            // the one that shows it, and it looks the same once shown.
            Loader {
                id: first
                anchors.fill: parent
                z: pages.shown === first ? 1 : 0
                opacity: pages.shown === first ? 1 : 0
                enabled: pages.shown === first
            }
            Loader {
                id: second
                anchors.fill: parent
                z: pages.shown === second ? 1 : 0
                opacity: pages.shown === second ? 1 : 0
                enabled: pages.shown === second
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
