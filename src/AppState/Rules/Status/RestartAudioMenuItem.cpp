/*
 * Picks the menu item's title from the first obstacle that applies; titles returned alone leave
 * isEnabled at false, so an item that names an obstacle cannot be chosen.
 */
#include "AppState/Rules/Status/RestartAudioMenuItem.h"

namespace lq {

RestartAudioMenuItem RestartAudioMenuItem::from(const Facts& facts) {
    if (facts.isAwaitingLicense)
        return {"Restart Audio (License Agreement needed)"};
    if (facts.isWaitingForSound)
        return {"Restart Audio (waits for sound)"};
    if (facts.permissionRequired)
        return {"Restart Audio (needs system audio access)"};
    if (facts.isRebuildPending)
        return {"Restart Audio (audio path is rebuilding)"};
    if (facts.isRunningDiagnostics)
        return {"Restart Audio (diagnostics are running)"};

    const bool canRestart = facts.isRunning || facts.powerOffersRestart;
    // A parked output blocks the item only if nothing runs and the power control offers no
    // restart.
    if (facts.isOutputParked && !canRestart)
        return {"Restart Audio (this output plays without the equalizer)"};
    return {"Restart Audio", canRestart};
}

}  // namespace lq
