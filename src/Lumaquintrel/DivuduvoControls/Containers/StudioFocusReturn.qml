import QtQuick
import QtQuick.Templates as T

// Gives the keyboard back to whatever had it before the popup `target` opened, unless something has taken it since.
Connections {
    property Item previous
    property int reason: Qt.OtherFocusReason
    // Not typed: QML takes only a window that it has made itself for a `Window`.
    readonly property var window: (target as T.Popup)?.parent?.Window.window ?? null

    function onAboutToShow() {
        previous = window?.activeFocusItem ?? null;
        reason = (previous as T.Control)?.focusReason ?? Qt.OtherFocusReason;
    }

    function onClosed() {
        if (previous?.visible && window?.activeFocusItem === window?.contentItem)
            previous.forceActiveFocus(reason);
    }
}
