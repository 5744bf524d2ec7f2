pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The presets that an output can be given, the one that it plays marked.
Repeater {
    id: items

    required property DevicesPagePresenter page
    required property string uid
    required property string presetID

    model: page.presets

    StudioMenuItem {
        required property string key
        required property string name

        objectName: "preset:" + key
        text: name
        isChecked: key === items.presetID
        onTriggered: items.page.choosePreset(items.uid, key)
    }
}
