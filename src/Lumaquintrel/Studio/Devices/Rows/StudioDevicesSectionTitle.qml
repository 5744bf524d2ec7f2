import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The title of the input's or the sound effects' row, with "Switching…" under it while a switch runs.
Column {
    id: heading

    property string title
    property bool isSwitching: false

    spacing: 2

    StudioLabel { width: heading.width; text: heading.title; size: 13; weight: Font.DemiBold }
    StudioLabel {
        width: heading.width
        visible: heading.isSwitching
        text: StudioSharedWords.switching
        size: 11
        color: StudioPalette.textTertiary
    }
}
