import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// A slim bar over the content, shown while scrolling, under the pointer, or while `isFlashing`.
T.ScrollBar {
    id: bar

    property bool isFlashing: false
    readonly property bool isShown: active || isFlashing

    objectName: "scrollBar"
    implicitWidth: 11
    padding: 2
    leftPadding: hovered || pressed ? 2 : 4
    minimumSize: Math.min(1, 28 / Math.max(height, 1))
    visible: size < 1
    hoverEnabled: true

    contentItem: StudioShape {
        radius: width / 2
        color: StudioPalette.faded(StudioPalette.textSecondary, bar.pressed ? 0.55 : 0.35)
        opacity: bar.isShown ? 1 : 0

        Behavior on opacity {
            id: fade

            SequentialAnimation {
                PauseAnimation { duration: fade.targetValue === 0 ? 500 : 0 }
                StudioEaseOut { duration: fade.targetValue === 0 && !StudioReducesMotion.value ? 250 : 0 }
            }
        }
    }
}
