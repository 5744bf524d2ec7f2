pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The card above the current output that lists the outputs to switch to. It rises into view each time it is made.
Item {
    id: card

    required property bool reducesMotion
    property bool isRevealed: false
    readonly property bool isHovered: hover.hovered

    objectName: "devicePreview"
    implicitWidth: 258
    implicitHeight: rows.implicitHeight + 10
    opacity: isRevealed ? 1 : 0
    transform: Scale {
        origin { x: 0; y: card.height }
        xScale: card.isRevealed || card.reducesMotion ? 1 : 0.97
        yScale: xScale

        Behavior on xScale {
            enabled: !card.reducesMotion
            StudioEaseOut { duration: 220 }
        }
    }
    Component.onCompleted: isRevealed = true

    Behavior on opacity {
        enabled: !card.reducesMotion
        StudioEaseOut { duration: 220 }
    }

    DevicePreviewPresenter { id: preview }
    HoverHandler { id: hover }

    StudioShape {
        anchors.fill: parent
        radius: 12
        color: StudioPalette.popoverFill
        strokeColor: StudioPalette.keyStroke
        isStrokeCentered: true
        shadows: [
            StudioShadow { color: StudioPalette.faded("black", 0.6); radius: 30; y: 24 },
            StudioShadow { color: StudioPalette.faded("black", 0.4); radius: 9; y: 6 }
        ]
    }
    Column {
        id: rows
        x: 5
        y: 5
        width: card.width - 10
        spacing: 1

        Repeater {
            model: preview.rows

            StudioDevicePreviewRow {
                width: rows.width
                isRevealed: card.isRevealed
                reducesMotion: card.reducesMotion
                onChosen: uid => preview.switchTo(uid)
            }
        }
    }
}
