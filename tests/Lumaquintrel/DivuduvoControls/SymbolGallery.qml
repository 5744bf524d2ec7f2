import QtQuick
import Lumaquintrel.DivuduvoControls

Flow {
    id: gallery

    required property var names

    width: 1000
    padding: 14

    Repeater {
        model: gallery.names

        Item {
            id: cell

            required property string modelData

            width: 108
            height: 120

            StudioSymbol { objectName: cell.modelData; width: 108; height: 66; name: cell.modelData; size: 44 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 68
                spacing: 8

                StudioSymbol { height: 22; name: cell.modelData; size: 16 }
                StudioSymbol { height: 22; name: cell.modelData; size: 13; weight: Font.Medium }
                StudioSymbol { height: 22; name: cell.modelData; size: 11; weight: Font.DemiBold }
            }
            StudioLabel {
                y: 94
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: cell.modelData
                size: 9
                color: StudioPalette.textTertiary
            }
        }
    }
    Row {
        spacing: 12

        BrandMarkView { size: 96 }
        BrandMarkView { size: 53 }
        BrandMarkView { size: 22 }
        BrandMarkView { size: 16 }
        Image { source: "qrc:/resources/brand/AppIconBlack.svg"; sourceSize.width: 120 }
        Image { source: "qrc:/resources/brand/AppIconNavy.svg"; sourceSize.width: 120 }
        Image { source: "qrc:/resources/brand/AppIconNavy.svg"; sourceSize.width: 32 }
    }
}
