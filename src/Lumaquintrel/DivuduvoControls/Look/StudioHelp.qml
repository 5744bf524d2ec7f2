pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.Controls

// Gives the item that it is declared in a tool tip, also while that item is disabled. A key press puts it away until
// the pointer moves again.
HoverHandler {
    id: help

    property string text

    readonly property bool isCandidate: hovered && text !== ""
    readonly property bool isWanted: isCandidate && HelpCandidates.innermost === parent
                                     && point.pressedButtons === Qt.NoButton && !HelpCandidates.isQuiet
    readonly property StudioLoader loader: StudioLoader {
        active: help.isWanted
        sourceComponent: StudioToolTip {
            parent: help.parent
            text: help.text
            pointer: help.point.position
            visible: true
        }
    }

    onIsCandidateChanged: HelpCandidates.update(parent, isCandidate)
    Component.onDestruction: if (isCandidate) HelpCandidates.update(parent, false)
}
