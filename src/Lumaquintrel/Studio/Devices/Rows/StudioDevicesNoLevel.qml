import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// In place of a level that the system cannot set: a dash, and why when the pointer rests on it.
StudioLabel {
    id: note

    property string message

    objectName: "noLevel"
    text: StudioSharedWords.noValue
    size: 11
    weight: Font.DemiBold
    color: StudioPalette.textTertiary
    horizontalAlignment: Text.AlignRight
    Accessible.name: message

    StudioHelp { text: note.message }
}
