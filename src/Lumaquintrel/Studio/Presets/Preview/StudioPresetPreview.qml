import QtQuick
import Lumaquintrel.Studio

// The right side of the Presets page: what is chosen, with its graph and the controls to play or hold it.
Item {
    id: preview

    required property PresetsPagePresenter page
}
