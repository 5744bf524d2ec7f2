import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// One filter of the parametric editor: its type, and its frequency, Q and gain to type over. A field that is left
// while the sheet goes away may still report its text, when the editor is already gone.
StudioShape {
    id: row

    required property ParametricEditorPresenter editor
    required property int key
    required property int type
    required property string frequency
    required property string q
    required property string gain
    required property bool isPass
    required property bool isCut
    required property string typeName
    required property string frequencyName
    required property string qName
    required property string gainName

    readonly property bool isSelected: editor.selected === key

    objectName: "filter" + key
    implicitHeight: 34
    radius: 8
    color: isSelected ? StudioPalette.buttonFill : StudioPalette.faded(StudioPalette.recessedFill, 0.6)
    strokeColor: isSelected ? StudioPalette.faded(StudioPalette.accent, 0.3) : "transparent"
    strokeWidth: 1

    TapHandler { onTapped: row.editor.selected = row.key }

    Row {
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 10

        Item {
            width: 118
            height: popup.implicitHeight

            DivuduvoPopup {
                id: popup
                objectName: "type"
                options: [0, 1, 2, 3, 4]
                selection: row.type
                label: row.typeName
                onEdited: option => row.editor.setType(row.key, option)

                function title(option) {
                    return row.editor.typeNames[option] ?? "";
                }
            }
        }
        ParametricNumberField {
            objectName: "frequency"
            width: 92
            shown: row.frequency
            isRowSelected: row.isSelected
            Accessible.name: row.frequencyName
            onTyped: text => row.editor?.setFrequency(row.key, text)
            onFocused: row.editor.selected = row.key
        }
        ParametricNumberField {
            objectName: "q"
            width: 72
            shown: row.q
            isRowSelected: row.isSelected
            Accessible.name: row.qName
            onTyped: text => row.editor?.setQ(row.key, text)
            onFocused: row.editor.selected = row.key
        }
        ParametricNumberField {
            objectName: "gain"
            width: 92
            shown: row.gain
            isRowSelected: row.isSelected
            enabled: !row.isPass
            weight: Font.DemiBold
            textColor: row.isCut ? StudioPalette.cut : StudioPalette.accent
            Accessible.name: row.gainName
            onTyped: text => row.editor?.setGain(row.key, text)
            onFocused: row.editor.selected = row.key
        }
    }
}
