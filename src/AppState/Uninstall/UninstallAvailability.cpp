/*
 * Combines both conditions so that an unreadable volume flag counts as writable.
 */
#include "AppState/Uninstall/UninstallAvailability.h"

namespace lq::UninstallAvailability {

bool canUninstall(bool isInstalledBundle, std::optional<bool> isOnReadOnlyVolume) {
    return isInstalledBundle && !isOnReadOnlyVolume.value_or(false);
}

}  // namespace lq::UninstallAvailability
