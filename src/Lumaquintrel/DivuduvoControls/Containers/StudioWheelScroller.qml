import QtQuick

// Scrolls a view that is not `interactive` by the wheel or the touchpad: by the same distance for each notch, where a
// Flickable would be flung.
WheelHandler {
    required property Flickable view
    readonly property real pointsPerNotch: 60
    readonly property real range: view.contentHeight - view.height

    enabled: range > 0
    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad

    onWheel: wheel => {
        const distance = wheel.pixelDelta.y || pointsPerNotch * wheel.angleDelta.y / 120;
        view.contentY = view.originY + Math.max(0, Math.min(view.contentY - view.originY - distance, range));
    }
}
