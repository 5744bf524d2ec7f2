import QtQuick
import Lumaquintrel.Studio

StudioPage_Layout {
    objectName: "presetsPage"

    PresetsPagePresenter { id: presetsPage; actions: StudioPresetActionModel {} }
    StudioPresetPreview { anchors { fill: parent; leftMargin: 336 } page: presetsPage }
}
