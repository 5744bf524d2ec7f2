import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// A menu of StudioMenuItem, StudioMenuDivider and StudioMenu (a submenu, named by its `title`). A long one scrolls.
T.Menu {
    id: menu

    property real minimumWidth: 120
    readonly property real maximumWidth: 420
    readonly property var items: Array.from({ length: count }, (_, index) => itemAt(index))
    // Titles line up, so one item's mark makes room in all of them.
    readonly property bool hasMarks: items.some(item => item?.isChecked ?? false)
    readonly property real widestItem: Math.max(0, ...items.map(item => item?.implicitWidth ?? 0))
    readonly property StudioFocusReturn focusReturn: StudioFocusReturn { target: menu }

    implicitWidth: Math.max(minimumWidth, Math.min(widestItem + leftPadding + rightPadding, maximumWidth))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 5
    margins: 12
    overlap: 4
    // The click that dismisses a menu does nothing else.
    modal: true
    dim: false
    cascade: true

    delegate: StudioMenuItem {}
    contentItem: ListView {
        id: list
        implicitHeight: menu.items.reduce((sum, item) => sum + (item?.height ?? 0), 0)
        model: menu.contentModel
        currentIndex: menu.currentIndex
        highlightMoveDuration: 0
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: StudioScrollBar { isFlashing: true }

        StudioWheelScroller { view: list }
    }
    background: StudioShape {
        radius: 10
        color: StudioPalette.deviceTileBottom
        strokeColor: StudioPalette.keyStroke
        shadows: StudioShadow { color: StudioPalette.faded("black", 0.5); radius: 14; y: 8 }
    }
}
