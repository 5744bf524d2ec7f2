import QtQuick

// The Studio's ease-in-out curve, used like StudioEaseOut.
PropertyAnimation {
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
}
