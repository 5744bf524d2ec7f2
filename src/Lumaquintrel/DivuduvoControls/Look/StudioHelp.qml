pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls

// Gives the item that it is declared in a tool tip, also while that item is disabled. A key press puts it away until
// the pointer moves again.
HoverHandler {
    id: help

    property string text

    readonly property bool isCandidate: hovered && text !== ""
    // Only in a window: an item taken out of it, as a page that gives way is, stays hovered until the next pointer
    // event, and a tool tip whose delay ends meanwhile has no window to open in.
    readonly property bool isWanted: isCandidate && HelpCandidates.innermost === parent
                                     && point.pressedButtons === Qt.NoButton && !HelpCandidates.isQuiet
                                     && parent !== null && parent.Window.window !== null
    readonly property StudioLoader loader: StudioLoader {
        active: help.isWanted
        sourceComponent: StudioToolTip {
            parent: help.parent
            text: help.text
            pointer: help.point.position
            // Put away at once, rather than when the loader's deletion of it comes, so that its delay ends unseen.
            visible: help.isWanted
        }
    }

    onIsCandidateChanged: HelpCandidates.update(parent, isCandidate)
    Component.onDestruction: if (isCandidate) HelpCandidates.update(parent, false)
}
