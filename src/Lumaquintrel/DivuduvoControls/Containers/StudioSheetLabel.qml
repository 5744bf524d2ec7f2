import QtQuick
import Lumaquintrel.DivuduvoControls

StudioLabel {
    size: 11
    weight: Font.DemiBold
    color: StudioPalette.textTertiary
}
