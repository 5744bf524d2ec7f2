#pragma once

#include "AppState/Equalizer/Files/EqualizerStateStore.h"

#include <functional>
#include <optional>
#include <string>

namespace lq {

struct AudioControllerOptions {
    /// Without one the controller starts from the defaults and says that nothing is saved.
    std::optional<EqualizerStateStore> stateStore;
    /// Whether what is learned about the permission to record is stored, and starts are checked for it.
    bool remembersAccess = true;
    /// The preview run: what would change the system is recorded and not done.
    bool recordsSystemDeviceWrites = false;
    /// Names this build in diagnostics reports.
    std::optional<std::string> buildIdentity;
};

/// What the desktop knows of an application.
struct AppDescription {
    std::string displayName;
    bool isRegularApp = true;  ///< It has windows; it is not a service or a command.
};

/// What the controller asks of the desktop. Any of these may be left empty.
struct DesktopServices {
    std::function<void(const std::string& url)> openLink;
    std::function<void(const std::string& text)> copyText;
    /// The line that names the window's renderer, in a copied report.
    std::function<std::string()> rendererLine;
    /// The line about the application's own crashes that ends a copied report.
    std::function<std::string()> crashReportLine;
    /// By app key. Without an answer an app goes by the name that it gave the sound server.
    std::function<std::optional<AppDescription>(const std::string& key)> describeApp;
};

}  // namespace lq
