import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The comet that glides to and fro across the quiet wave: from the right end to the left in 1.2 s, turning there
// with its tail behind it, and back. It takes no clicks. It is placed where `presenter` says; only its own few points
// are drawn again as it moves.
Item {
    id: dot

    required property OutputPanelPresenter presenter
    property bool isRunning: false
    property color color: StudioPalette.outputTrace

    clip: true

    Accessible.ignored: true

    StudioOutputPanelComet {
        objectName: "comet"
        anchors.fill: parent
        presenter: dot.presenter
        color: dot.color
    }
}
