/*
 * Gathers the updater's settings from the build's feed address and key and the running bundle, and
 * tells whether they are enough for updates.
 */
#include "Platform/Update/UpdaterSettings.h"

#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Storage/Base64.h"
#include "Platform/Storage/Bundle.h"
#include "Platform/Storage/Folders.h"
#include "Platform/Update/ReleaseFeed.h"

namespace lq {

bool UpdaterSettings::isConfigured() const {
    return isAllowedUpdateAddress(feedAddress) && publicKey.size() == 32;
}

UpdaterSettings UpdaterSettings::ofThisBuild() {
    UpdaterSettings settings;
    settings.feedAddress = LUMAQUINTREL_UPDATE_FEED_URL;
    // A key that does not decode becomes empty; `isConfigured` then refuses its length, so updates
    // stay off.
    settings.publicKey = decodeBase64(LUMAQUINTREL_UPDATE_PUBLIC_KEY).value_or(std::string());
    settings.bundle = Bundle::path();
    settings.stateFile = Folders::state() / applicationIdentifier / "updater.json";
    settings.version = Bundle::version();
    settings.build = Bundle::buildNumber();
    return settings;
}

}  // namespace lq
