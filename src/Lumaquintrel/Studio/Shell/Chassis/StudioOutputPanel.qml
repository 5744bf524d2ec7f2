import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The small card at the right end of the chassis: the live wave of the output, or its last few seconds as bars. A
// click switches between them, and the choice is remembered.
StudioButton {
    id: panel

    required property int state
    required property color traceColor
    required property bool motionPaused

    readonly property real cornerRadius: 9

    objectName: "outputPanel"
    implicitWidth: 104
    implicitHeight: 44
    text: look.name
    spokenValue: look.spokenValue
    spokenHint: look.hint
    help: look.help
    onClicked: look.toggle()

    // The rounded card takes the clicks, not the corners outside it.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = panel.cornerRadius;
            const dx = Math.max(r - point.x, point.x - (panel.width - r), 0);
            const dy = Math.max(r - point.y, point.y - (panel.height - r), 0);
            return point.x >= 0 && point.y >= 0 && point.x <= panel.width && point.y <= panel.height
                   && dx * dx + dy * dy <= r * r;
        }
    }

    OutputPanelPresenter { id: look }

    contentItem: Item {
        StudioOutputPanelCard {
            anchors.fill: parent
            radius: panel.cornerRadius
            color: StudioPalette.panelWell
            shadows: StudioShadow { isInner: true; color: StudioPalette.insetShadow; radius: 2; y: 1 }
        }
        StudioOutputScope {
            objectName: "outputScope"
            anchors.fill: parent
            isBars: look.isBars
            state: panel.state
            level: look.level
            paused: panel.motionPaused
        }
        StudioOutputPanelDot {
            objectName: "idleDot"
            anchors.fill: parent
            presenter: look
            isRunning: look.isDotRunning
            color: panel.traceColor
        }
        StudioOutputPanelCard {
            anchors.fill: parent
            radius: panel.cornerRadius
            strokeColor: panel.hovered ? StudioPalette.buttonStroke : StudioPalette.recessedStroke
        }
    }
}
