#pragma once

#include "Platform/Runtime/Scheduler.h"
#include "Platform/Update/Updater.h"
#include "Platform/Update/UpdaterSettings.h"

#include <functional>
#include <memory>

namespace lq {

/// The updater of this system: HTTPS through Qt, its windows in Qt Quick. Check `settings.isConfigured()` first: an
/// updater that is not never starts. `terminate` ends the application in order; the relaunch calls it once the new
/// program waits for this one to end. Main thread, with Qt's application object.
[[nodiscard]] std::unique_ptr<Updater> makeUpdater(Scheduler& scheduler, UpdaterDelegate& delegate,
                                                   UpdaterSettings settings, std::function<void()> terminate);

}  // namespace lq
