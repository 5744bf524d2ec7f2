pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The bar along the top of the window.
StudioShape {
    id: header

    required property RootPresenter studio
    readonly property real margin: 18
    // What the power control has to itself, so that the tabs stay put whatever it says.
    readonly property real powerWidth: 230

    objectName: "header"
    implicitHeight: 60
    radii: [StudioMetrics.windowCornerRadius, StudioMetrics.windowCornerRadius, 0, 0]
    color: StudioPalette.headerFill

    StudioHeaderDragRegion { anchors.fill: parent }
    StudioHairline { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }

    Row {
        anchors { left: parent.left; leftMargin: header.margin; verticalCenter: parent.verticalCenter }
        spacing: 12

        StudioCloseButton { anchors.verticalCenter: parent.verticalCenter }
        BrandWordmarkView { anchors.verticalCenter: parent.verticalCenter; size: 17 }
    }
    Row {
        anchors { right: parent.right; rightMargin: 2 * header.margin + header.powerWidth }
        spacing: 10

        Accessible.role: Accessible.PageTabList

        Repeater {
            model: header.studio.pageTitles

            StudioTab {
                required property int index
                required property string modelData

                objectName: "tab" + modelData
                height: header.height
                text: modelData
                isSelected: header.studio.selectedPage === index
                enabled: !header.studio.lockedPages[index]
                help: header.studio.tabHelps[index]
                onClicked: header.studio.select(index)
            }
        }
    }
    StudioPowerControl {
        anchors { right: parent.right; rightMargin: header.margin - 5; verticalCenter: parent.verticalCenter }
    }
}
