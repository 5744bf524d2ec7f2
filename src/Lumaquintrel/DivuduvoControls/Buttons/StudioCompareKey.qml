import QtQuick
import Lumaquintrel.DivuduvoControls

// The key that is held, with the pointer or with Space, to hear the sound without the equalizer. `onChange` hears each
// start and end of a press, and an end when the key goes away while `isHeld`: a comparison never outlives its key.
StudioButton {
    id: key

    // The owner's word that the original sound is playing.
    property alias isHeld: plate.isHeld
    property alias slowdown: plate.slowdown
    property alias forcesHover: plate.forcesHover

    signal change(bool isPressed)
    // A screen reader cannot hold a key: one activation should begin a comparison, and the next end it.
    signal toggleRequested

    function activate() {
        toggleRequested();
    }

    component Word: StudioLabel {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        size: 10
        weight: Font.DemiBold
        Accessible.ignored: true
    }

    text: DivuduvoWords.compare
    style: StudioCompareButtonStyle { id: plate }

    onDownChanged: change(down)
    onVisibleChanged: if (!visible && isHeld) change(false)
    Component.onDestruction: if (isHeld) change(false)

    contentItem: Row {
        spacing: 6

        StudioCompareGlyphView {
            anchors.verticalCenter: parent.verticalCenter
            amplitude: 1 - plate.heldness
            color: plate.labelColor
        }
        Item {
            width: Math.ceil(Math.max(compare.implicitWidth, original.implicitWidth))
            height: parent.height

            Word { id: compare; text: DivuduvoWords.compare; color: plate.labelColor; visible: !key.isHeld }
            Word { id: original; text: DivuduvoWords.original; color: plate.labelColor; visible: key.isHeld }
        }
    }
}
