pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The "Parametric Filters" sheet. Each `open` starts from the filters being played; Escape and Cancel drop the draft.
StudioModal {
    id: modal

    objectName: "parametricEditor"

    onAboutToShow: loader.active = true
    onClosed: loader.active = false
    onCancelAction: close()
    onDefaultAction: (loader.item as ParametricEditorSheet)?.apply()

    contentItem: StudioLoader {
        id: loader
        active: false
        focus: true
        sourceComponent: ParametricEditorSheet {
            onFinished: modal.close()
        }
    }
}
