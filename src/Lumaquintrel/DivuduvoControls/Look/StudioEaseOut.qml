import QtQuick

// The Studio's ease-out curve, for a number or a colour: `Behavior on x { StudioEaseOut { duration: 200 } }`.
PropertyAnimation {
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
}
