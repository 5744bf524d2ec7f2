import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The Compare key, wired to the sound.
StudioCompareKey {
    objectName: "compare"
    enabled: behavior.isEnabled
    isHeld: behavior.isHeld
    help: behavior.help
    spokenHint: behavior.hint
    onChange: isPressed => behavior.setPressed(isPressed)
    onToggleRequested: behavior.toggle()

    StudioCompareBehavior { id: behavior }
}
