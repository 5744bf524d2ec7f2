import QtQuick
import Lumaquintrel.DivuduvoControls

// The brand mark and the product's name, as high as text of that size.
Row {
    id: wordmark

    property real size: 17
    property color color: "white"

    spacing: Math.round(0.42 * size)

    BrandMarkView {
        anchors.verticalCenter: parent.verticalCenter
        size: Math.round(1.3 * wordmark.size)
        tint: wordmark.color
    }
    StudioLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: DivuduvoWords.productName
        size: wordmark.size
        weight: Font.DemiBold
        tracking: -0.02 * wordmark.size
        color: wordmark.color
    }
}
