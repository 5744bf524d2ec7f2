#pragma once

#include "Platform/Update/Updater.h"
#include "Platform/Update/UpdaterSettings.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace lq {

class Scheduler;
class StudioWindowControl;
struct StudioServices;

/// What the window module makes: the windows, their QML and Qt Quick, which the program loads only when a window is
/// first needed. The module and the program are always built together, so they share these C++ types.
struct WindowFactories {
    /// The Studio, closed, made as it is first asked to show: its first frame is timed from `sinceRequest`.
    std::unique_ptr<StudioWindowControl> (*makeStudio)(const StudioServices& services, QElapsedTimer sinceRequest);
    /// As `lq::makeUpdater`.
    std::unique_ptr<Updater> (*makeUpdater)(Scheduler& scheduler, UpdaterDelegate& delegate, UpdaterSettings settings,
                                            std::function<void()> terminate);
};

}  // namespace lq

/// The module's one entry.
extern "C" const lq::WindowFactories lumaquintrelWindowFactories;
