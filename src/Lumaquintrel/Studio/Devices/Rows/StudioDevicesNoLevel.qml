import QtQuick
import Lumaquintrel.DivuduvoControls

// In place of a level that the system cannot set: a dash, and why when the pointer rests on it.
StudioLabel {
    id: note

    property string message

    objectName: "noLevel"
    text: "–"
    size: 11
    weight: Font.DemiBold
    color: StudioPalette.textTertiary
    horizontalAlignment: Text.AlignRight
    Accessible.name: message

    StudioHelp { text: note.message }
}
