pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The graph's key: an "info.circle" button in the graph's header with a card of what the graph draws.
Item {
    id: key
    objectName: "graphKey"

    required property StudioHeaderPopoverSlot headerPopover
    // The colour the graph draws its curve in.
    property color accent: StudioPalette.accent
    property bool bypassed: false
    property real leftPadding: 0

    implicitWidth: 28 + leftPadding
    implicitHeight: 28

    onVisibleChanged: if (!visible) presenter.buttonGone()
    Component.onDestruction: presenter.buttonGone()

    MotionPresenter { id: motion }
    GraphKeyPresenter { id: presenter; headerPopover: key.headerPopover }

    StudioButton {
        id: button
        objectName: "graphKeyButton"
        x: key.leftPadding
        width: 28
        height: 28
        text: presenter.keyName
        spokenHint: presenter.keyHint
        onHoveredChanged: presenter.setButtonHovered(hovered)
        onClicked: presenter.toggle()

        background: StudioShape {
            radius: 7
            color: presenter.isHighlighted ? StudioPalette.faded(StudioPalette.hairline, 0.7) : "transparent"
        }
        contentItem: StudioSymbol {
            name: "info.circle"
            size: 12
            weight: Font.Medium
            color: presenter.isHighlighted ? StudioPalette.textPrimary : StudioPalette.textTertiary
        }
    }

    StudioHeaderCard {
        id: card
        objectName: "graphKeyCard"
        anchors { top: button.bottom; left: button.left }
        isOpen: presenter.isOpen
        reducesMotion: motion.reducesMotion
        cardWidth: 176
        hangsFrom: Item.TopLeft
        Accessible.ignored: true
        onHoverChanged: isInside => presenter.setCardHovered(isInside)

        Repeater {
            model: presenter.entries

            Row {
                id: entry
                required property var modelData
                width: card.cardWidth - 8
                spacing: 8
                leftPadding: 8
                rightPadding: 8
                topPadding: 5
                bottomPadding: 5

                StudioKeySwatchView {
                    readonly property var drawn: presenter.swatch(entry.modelData.kind, key.accent, key.bypassed)

                    objectName: "keySwatch:" + entry.modelData.title
                    width: 26
                    height: 14
                    color: drawn.color
                    isVeil: drawn.isVeil
                    highlight: drawn.highlight ?? "transparent"
                    edgeColor: drawn.edgeColor ?? "transparent"
                    edgeWidth: drawn.edgeWidth ?? 0
                }
                Column {
                    width: entry.width - 16 - 26 - entry.spacing
                    spacing: 2

                    StudioLabel {
                        text: entry.modelData.title
                        size: 11
                        weight: Font.Medium
                        Accessible.ignored: true
                    }
                    StudioLabel {
                        text: entry.modelData.meaning
                        size: 10
                        color: StudioPalette.textTertiary
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
