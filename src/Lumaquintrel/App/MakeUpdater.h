#pragma once

#include "Platform/Runtime/Scheduler.h"
#include "Platform/Update/UpdateTransport.h"
#include "Platform/Update/UpdateUserDriver.h"
#include "Platform/Update/Updater.h"
#include "Platform/Update/UpdaterSettings.h"

#include <functional>
#include <memory>

namespace lq {

/// The updater of this system, over its HTTPS and its windows. Check `settings.isConfigured()` first: an updater that
/// is not never starts. `terminate` ends the application in order; the relaunch calls it once the new program waits for
/// this one to end. Main thread, with Qt's application object.
[[nodiscard]] std::unique_ptr<Updater> makeUpdater(Scheduler& scheduler, UpdaterDelegate& delegate,
                                                   UpdaterSettings settings, std::function<void()> terminate,
                                                   std::shared_ptr<UpdateTransport> transport,
                                                   std::unique_ptr<UpdateUserDriver> windows);

}  // namespace lq
