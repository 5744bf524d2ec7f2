pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls

// One value out of a few. It shows `selected` and asks for another with `select`.
StudioShape {
    id: control

    // Each is { value, title, hint, testFrame }; `testFrame` becomes the segment's objectName.
    property var segments: []
    property var selected
    property string label

    readonly property int selectedIndex: segments.findIndex(segment => segment.value === selected)
    readonly property int slideTime: 200

    signal select(var value)

    implicitWidth: row.width + 4
    implicitHeight: 24
    radius: 7
    color: StudioPalette.recessedFill
    strokeColor: StudioPalette.fieldStroke

    Accessible.role: Accessible.Grouping
    Accessible.name: label

    StudioShape {
        id: plate

        // The plate's place in segments. It is what slides, so that a change of layout never does.
        property real place: control.selectedIndex
        readonly property Item before: repeater.items[Math.floor(place)] ?? null
        readonly property Item after: repeater.items[Math.ceil(place)] ?? null
        readonly property real between: place - Math.floor(place)

        objectName: "plate"
        visible: control.selectedIndex >= 0
        x: row.x + (before && after ? before.x + between * (after.x - before.x) : 0)
        y: row.y
        width: before && after ? before.width + between * (after.width - before.width) : 0
        height: row.height
        radius: 5
        color: StudioPalette.buttonFill

        Behavior on place {
            enabled: !StudioReducesMotion.value
            StudioEaseOut { duration: control.slideTime }
        }
    }
    Row {
        id: row
        x: 2
        y: 2
        height: control.height - 4

        Repeater {
            id: repeater

            property var items: []

            model: control.segments
            onItemAdded: items = control.segments.map((_, index) => itemAt(index))

            StudioButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool isSelected: index === control.selectedIndex
                readonly property bool isLit: hovered && !isSelected
                readonly property color restColor: isLit ? StudioPalette.textSecondary : StudioPalette.textTertiary
                property real selectedness: isSelected ? 1 : 0

                objectName: modelData.testFrame ?? ""
                height: row.height
                text: modelData.title
                help: modelData.hint ?? ""
                style: DivuduvoButtonStyle {
                    leadingPadding: 10
                    radius: 5
                    labelSize: 11
                    labelColor: StudioPalette.mixed(segment.restColor, StudioPalette.textPrimary, segment.selectedness)
                    color: StudioPalette.faded(StudioPalette.hairline, segment.isLit ? 0.7 : 0)
                    focusRingOutset: 1
                }
                onClicked: if (!isSelected) control.select(modelData.value)

                Accessible.selectable: true
                Accessible.selected: isSelected

                Behavior on selectedness {
                    enabled: !StudioReducesMotion.value
                    StudioEaseOut { duration: control.slideTime }
                }
            }
        }
    }
}
