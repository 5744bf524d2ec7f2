import QtQuick
import Lumaquintrel.DivuduvoControls

// A settings button that opens an address: give it `text`, `help` and an `onClicked` that opens the link.
StudioButton {
    style: DivuduvoSettingsButtonStyle { textColor: StudioPalette.textPrimary }
}
