import QtQuick
import Lumaquintrel.Controls

StudioLabel {
    size: 11
    weight: Font.DemiBold
    color: StudioPalette.textTertiary
}
