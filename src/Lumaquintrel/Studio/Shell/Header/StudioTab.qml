import QtQuick
import Lumaquintrel.DivuduvoControls

// The name of one page, underlined while that page is shown.
StudioButton {
    id: tab

    property bool isSelected: false

    style: DivuduvoPassThroughButtonStyle { leadingPadding: 13; disabledOpacity: 0.4; focusRingOutset: -6 }
    spokenValue: StudioSpeech.selection(isSelected)

    contentItem: Item {
        // As wide as the selected title, so that no tab moves when the selection does.
        implicitWidth: widest.advanceWidth

        TextMetrics {
            id: widest
            text: tab.text
            font: StudioFont.font(13, Font.DemiBold, false, 0)
        }
        StudioLabel {
            anchors.centerIn: parent
            text: tab.text
            weight: tab.isSelected ? Font.DemiBold : Font.Medium
            color: tab.isSelected || (tab.hovered && tab.enabled) ? StudioPalette.textPrimary
                                                                  : StudioPalette.textSecondary
            Accessible.ignored: true
        }
        StudioShape {
            readonly property color clearAccent: StudioPalette.faded(StudioPalette.accent, 0)

            objectName: "underline"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 2
            visible: tab.isSelected
            radii: [1, 1, 0, 0]
            isGradientHorizontal: true
            gradient: [clearAccent, StudioPalette.accent, clearAccent]
            shadows: StudioShadow { color: StudioPalette.faded(StudioPalette.accent, 0.6); radius: 5 }
        }
    }
}
