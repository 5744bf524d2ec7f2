#pragma once

#include "Platform/Update/ReleaseFiles.h"
#include "Platform/Update/UpdateTransport.h"
#include "Platform/Update/UpdateUserDriver.h"

#include <QElapsedTimer>

#include <memory>
#include <string>

namespace lq {

class StudioWindowControl;
struct StudioServices;

/// What the window module makes: the windows, their QML and Qt Quick, which the program loads only when a window is
/// first needed. The modules and the program are always built together, so they share these C++ types.
struct WindowFactories {
    /// The Studio, closed, made as it is first asked to show: its first frame is timed from `sinceRequest`.
    std::unique_ptr<StudioWindowControl> (*makeStudio)(const StudioServices& services, QElapsedTimer sinceRequest);
    /// The updater's windows, made as the first is to show.
    std::unique_ptr<UpdateUserDriver> (*makeUpdateWindows)(std::string installedVersion);
};

/// What the network module makes: the updater's HTTPS, with Qt Network, which the program loads at the first check; and
/// what unpacks and checks the release that it downloads.
struct NetworkFactories {
    std::shared_ptr<UpdateTransport> (*makeTransport)();
    const ReleaseFiles* releaseFiles;
};

}  // namespace lq

/// Each module's one entry.
extern "C" const lq::WindowFactories lumaquintrelWindowFactories;
extern "C" const lq::NetworkFactories lumaquintrelNetworkFactories;
