pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The hidden outputs, gathered at the foot of the outputs card: a header with their number, and when it is open a
// reminder that they still play, and the outputs.
Column {
    id: fold

    required property DevicesPagePresenter page

    StudioButton {
        id: header
        objectName: "hiddenFold"
        width: fold.width
        height: 44
        hoverEnabled: true
        text: fold.page.hiddenSpoken
        spokenValue: fold.page.foldState
        onClicked: fold.page.toggleFold()
        contentItem: Item {
            StudioDevicesHover { isShown: header.hovered }
            RowLayout {
                anchors.fill: parent
                spacing: 0

                Item {
                    Layout.leftMargin: 16
                    Layout.preferredWidth: 40
                    Layout.fillHeight: true

                    StudioSymbol {
                        anchors.centerIn: parent
                        name: "eye.slash"
                        size: 12
                        color: StudioPalette.textTertiary
                    }
                }
                StudioLabel {
                    objectName: "hiddenCount"
                    Layout.leftMargin: 14
                    text: fold.page.hiddenHeader
                    size: 11
                    weight: Font.DemiBold
                    color: StudioPalette.textTertiary
                    Accessible.ignored: true
                }
                Item { Layout.fillWidth: true }
                Item {
                    Layout.rightMargin: 16
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12

                    StudioSymbol {
                        anchors.centerIn: parent
                        name: fold.page.isFoldOpen ? "chevron.down" : "chevron.right"
                        size: 9
                        weight: Font.DemiBold
                        color: StudioPalette.textTertiary
                    }
                }
            }
        }
    }
    StudioLabel {
        width: fold.width
        height: Math.max(20, implicitHeight)
        visible: fold.page.isFoldOpen
        leftPadding: 70
        rightPadding: 16
        topPadding: 2
        bottomPadding: 2
        text: fold.page.foldNote
        size: 11
        color: StudioPalette.textTertiary
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    Repeater {
        model: fold.page.isFoldOpen ? fold.page.hidden : null

        StudioDevicesHiddenRow { page: fold.page; width: fold.width }
    }
}
