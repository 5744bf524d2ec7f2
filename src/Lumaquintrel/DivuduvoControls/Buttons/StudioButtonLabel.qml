import QtQuick
import Lumaquintrel.DivuduvoControls

// A button's symbol and its title on one line, set as its style says.
Item {
    id: label

    required property DivuduvoButtonStyle style
    property string symbol
    property string text

    readonly property real titleX: symbol === "" ? 0 : glyph.width + (text === "" ? 0 : style.glyphSpacing)

    implicitWidth: titleX + title.implicitWidth
    implicitHeight: Math.max(glyph.implicitHeight, title.implicitHeight)

    Item {
        x: label.style.isLabelCentered ? Math.max(0, Math.floor((label.width - label.implicitWidth) / 2)) : 0

        StudioSymbol {
            id: glyph
            width: label.style.glyphWidth || implicitWidth
            height: label.height
            name: label.symbol
            size: label.style.glyphSize
            weight: label.style.glyphWeight
            color: label.style.labelColor
        }
        StudioLabel {
            id: title
            objectName: "buttonTitle"
            x: label.titleX
            width: label.width - label.titleX
            height: label.height
            text: label.text
            size: label.style.labelSize
            weight: label.style.labelWeight
            color: label.style.labelColor
            Accessible.ignored: true
        }
    }
}
