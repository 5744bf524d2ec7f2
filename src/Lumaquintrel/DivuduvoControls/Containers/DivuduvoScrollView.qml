import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// Scrolls the one item declared in it up and down. That item gets the view's width; its implicit height is what
// scrolls. The bar shows for a moment whenever the pointer moves over content that does not fit.
Flickable {
    id: view

    default property Item content
    property bool reservesScrollerLane: false
    property DivuduvoScrollLink link

    readonly property real laneWidth: 17
    readonly property bool isScrollable: contentHeight > height + 0.5

    function scrollTo(y) {
        contentY = Math.max(0, Math.min(y, contentHeight - height));
    }

    // Scrolls as little as will show `item`, which lies somewhere in the content; `glides` eases it there. While a
    // glide runs, a later reveal aims it anew rather than cutting it short.
    function reveal(item, glides) {
        const wanted = StudioVerticalReveal.top(contentY, height, contentHeight, item.mapToItem(contentItem, 0, 0).y,
                                                item.height);
        if (!glides && !revealGlide.running) {
            scrollTo(wanted);
            return;
        }
        revealGlide.stop();
        if (Math.abs(wanted - contentY) >= 0.5) {
            revealGlide.to = wanted;
            revealGlide.start();
        }
    }

    // Keeps what Tab reaches in sight. A list that takes the focus as a whole stays where it is.
    function revealFocus(item) {
        let ancestor = item;
        while (ancestor && ancestor !== contentItem)
            ancestor = ancestor.parent;
        if (ancestor && item.height < height)
            reveal(item);
    }

    function flashIfScrollable() {
        if (isScrollable)
            lastFlash.start();
    }

    implicitHeight: contentHeight
    contentWidth: width - (reservesScrollerLane ? laneWidth : 0)
    contentHeight: content?.implicitHeight ?? 0
    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    // A pointer scrolls with its wheel or the bar. Its drags belong to the content: rows, faders, sliders.
    interactive: false

    onContentHeightChanged: scrollTo(contentY)
    onHeightChanged: scrollTo(contentY)
    onContentYChanged: flashIfScrollable()
    Window.onActiveFocusItemChanged: revealFocus(Window.activeFocusItem)

    T.ScrollBar.vertical: StudioScrollBar { isFlashing: lastFlash.running }

    flickableData: [
        Binding { target: view.content; property: "parent"; value: view.contentItem },
        Binding { target: view.content; property: "width"; value: view.contentWidth },
        Binding { target: view.link; property: "scrollView"; value: view },
        Timer { id: lastFlash; interval: 500 },
        StudioEaseInOut { id: revealGlide; target: view; property: "contentY"; duration: 180 },
        HoverHandler {
            // Hover is also delivered once a frame to a pointer at rest; only movement counts.
            readonly property point place: hovered ? point.scenePosition : Qt.point(-1, -1)

            onPlaceChanged: if (hovered) view.flashIfScrollable()
        },
        StudioWheelScroller { view: view }
    ]
}
