import QtQuick
import QtQuick.Layouts
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The strip along the bottom of the window: the current output and its volume, the preamp, the output's level and
// the output panel. While it is on screen the output meters run.
StudioShape {
    id: chassis

    objectName: "chassis"
    implicitHeight: 76
    radii: [0, 0, StudioMetrics.windowCornerRadius, StudioMetrics.windowCornerRadius]
    gradient: [StudioPalette.chassisTop, StudioPalette.chassisBottom]

    ChassisPresenter { id: output }
    MotionPresenter { id: motion }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }

        Rectangle { width: parent.width; height: 1; color: StudioPalette.hairline }
        Rectangle { width: parent.width; height: 1; color: StudioPalette.chassisEdge }
    }
    RowLayout {
        anchors { fill: parent; leftMargin: 18 }
        spacing: 0

        StudioCurrentOutput {
            output: output
            reducesMotion: motion.reducesMotion
        }
        StudioChassisGap {}
        StudioChassisDivider {}
        StudioChassisGap {}
        StudioPreampBlock {}
        StudioChassisGap {}
        StudioChassisDivider {}
        StudioChassisGap {}
        StudioOutputZone {
            state: output.safetyState
            reducesMotion: motion.reducesMotion
            motionPaused: motion.motionPaused
        }
        StudioChassisGap {}
        StudioChassisDivider {}
        StudioChassisGap {}
        StudioOutputPanel {
            state: output.safetyState
            traceColor: output.traceColor
            motionPaused: motion.motionPaused
        }
        StudioChassisGap {}
    }
}
