import QtQuick
import QtQuick.Templates as T
import Lumaquintrel.DivuduvoControls

// Presents its `contentItem`, a StudioSheet as a rule, in the middle of the dimmed window, which takes no input
// meanwhile. Only its owner closes it: Escape signals `cancelAction` and Return `defaultAction`.
T.Popup {
    id: modal

    readonly property StudioFocusReturn focusReturn: StudioFocusReturn { target: modal }

    signal cancelAction
    signal defaultAction

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    // A window that was shrunk for a small screen may not hold it.
    scale: parent && height > 0 ? Math.min(1, (parent.height - 24) / height) : 1
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    background: StudioShape {
        radius: 14
        color: StudioPalette.windowBackground
        strokeColor: StudioPalette.keyStroke
        strokeWidth: 2
        isStrokeCentered: true
        shadows: StudioShadow { color: StudioPalette.faded("black", 0.6); radius: 30; y: 24 }

        // Here, inside the popup, a shortcut is not blocked by the popup's own modality.
        Shortcut { enabled: modal.activeFocus; sequence: "Escape"; onActivated: modal.cancelAction() }
        Shortcut { enabled: modal.activeFocus; sequences: ["Return", "Enter"]; onActivated: modal.defaultAction() }
    }
    T.Overlay.modal: Rectangle {
        radius: StudioMetrics.windowCornerRadius
        color: StudioPalette.faded("black", 0.45)
    }

    enter: Transition {
        StudioEaseOut { property: "opacity"; from: 0; to: 1; duration: StudioReducesMotion.value ? 0 : 150 }
    }
}
