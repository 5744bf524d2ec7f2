import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The response graph: grid, spectrum and room light, the curve, and in graphic mode the pointer on the bands. It keeps
// nothing but the hovered band; every change goes out through its signals.
Item {
    id: graph

    property var curve
    property list<real> gains
    property bool isSpectrumOn: false
    property bool isBypassed: false
    property bool isInteractive: false
    // −1 for none.
    property int selectedBand: -1
    property string spokenName
    property string spokenValue

    signal selectBand(int band)
    signal setGain(int band, real gain)
    signal resetBand(int band)
    signal endGesture()

    readonly property bool showsReadout: curve !== undefined && surface.isBandsCurve(curve)
                                         && selectedBand >= 0 && selectedBand < gains.length

    Accessible.role: Accessible.Graphic
    Accessible.name: spokenName
    Accessible.description: spokenValue

    MotionPresenter { id: motion }

    StudioGraphGrid { anchors.fill: parent }

    Item {
        objectName: "graphLight"
        anchors.fill: parent
        opacity: motion.isBeforeHello ? 0 : 1

        Behavior on opacity {
            enabled: !motion.isHelloDone
            SequentialAnimation {
                PauseAnimation { duration: 120 }
                StudioEaseOut { duration: 500 }
            }
        }

        StudioGraphLight {
            anchors.fill: parent
            canvas: StudioGraphLight.Spectrum
            isSpectrumOn: graph.isSpectrumOn
        }

        StudioGraphLight {
            anchors.fill: parent
            canvas: StudioGraphLight.Curve
            curve: graph.curve
            isBypassed: graph.isBypassed
            isInteractive: graph.isInteractive
            selectedBand: graph.selectedBand
            hoveredBand: graph.isInteractive ? surface.hoveredBand : -1
        }
    }

    StudioGraphGainLabels { anchors.fill: parent }

    StudioGraphCurve {
        objectName: "graphCurve"
        anchors.fill: parent
        curve: graph.curve
        isBypassed: graph.isBypassed
        trim: motion.isBeforeHello ? 0 : 1

        Behavior on trim {
            enabled: !motion.isHelloDone
            SequentialAnimation {
                PauseAnimation { duration: 120 }
                NumberAnimation {
                    duration: 850
                    easing { type: Easing.Bezier; bezierCurve: [0.35, 0.1, 0.25, 1, 1, 1] }
                }
            }
        }
    }

    StudioEQGraphSurface {
        id: surface
        objectName: "graphSurface"
        anchors.fill: parent
        enabled: graph.isInteractive
        curve: graph.curve
        onSelectBand: band => graph.selectBand(band)
        onSetGain: (band, gain) => graph.setGain(band, gain)
        onResetBand: band => graph.resetBand(band)
        onEndGesture: graph.endGesture()
    }

    StudioShape {
        id: readout
        objectName: "graphReadout"
        visible: graph.showsReadout
        readonly property real gain: visible ? graph.gains[graph.selectedBand] : 0
        readonly property point offset: visible ? surface.readoutOffset(graph.selectedBand, gain, graph.width, graph.height) : Qt.point(0, 0)
        x: offset.x
        y: offset.y
        implicitWidth: readoutText.implicitWidth + 14
        implicitHeight: readoutText.implicitHeight + 8
        radius: 5
        color: StudioPalette.buttonFill

        Row {
            id: readoutText
            x: 7
            y: 4

            StudioLabel {
                objectName: "graphReadoutFrequency"
                text: readout.visible ? surface.readoutFrequency(graph.selectedBand) : ""
                size: 10
                weight: Font.Medium
                monospacedDigits: true
                Accessible.ignored: true
            }
            StudioLabel {
                objectName: "graphReadoutGain"
                text: surface.readoutGain(readout.gain)
                size: 10
                weight: Font.Medium
                monospacedDigits: true
                color: surface.readoutGainColor(readout.gain, graph.isBypassed)
                Accessible.ignored: true
            }
        }
    }
}
