#pragma once

#include "AppState/Equalizer/Files/EqualizerStateStore.h"

#include <concepts>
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
    /// Where the instance lock could not be taken, a start first looks for another copy's nodes on the server, and
    /// builds no path while it finds them.
    bool looksForAnotherCopy = false;
    /// Names this build in diagnostics reports.
    std::optional<std::string> buildIdentity;
};

/// What the desktop knows of an application.
struct AppDescription {
    std::string displayName;
    bool isRegularApp = true;  ///< It has windows; it is not a service or a command.
};

template <typename Type, typename Other>
concept DifferentFrom = !std::same_as<std::remove_cvref_t<Type>, Other>;

/// One of the desktop's services. It has no default, so that a `DesktopServices` that leaves one out does not compile;
/// a caller that has none to give says `nullptr`.
template <typename Signature>
class DesktopService {
public:
    DesktopService() = delete;
    /// It stands for the function that it is given. Copies and moves keep to their own constructors.
    template <DifferentFrom<DesktopService> Call>
    DesktopService(Call&& call)  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
        : call_(std::forward<Call>(call)) {}

    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(call_); }

    template <typename... Arguments>
    decltype(auto) operator()(Arguments&&... arguments) const {
        return call_(std::forward<Arguments>(arguments)...);
    }

private:
    std::function<Signature> call_;
};

/// What the controller asks of the desktop, given whole when it is made: each service has a type of its own, so that
/// the compiler names one that is left out. Any of them may be `nullptr`.
struct DesktopServices {
    struct OpenLink : DesktopService<void(const std::string& url)> {
        using DesktopService::DesktopService;
    };
    struct CopyText : DesktopService<void(const std::string& text)> {
        using DesktopService::DesktopService;
    };
    /// The line that names the window's renderer, in a copied report.
    struct RendererLine : DesktopService<std::string()> {
        using DesktopService::DesktopService;
    };
    /// The line about the application's own crashes that ends a copied report.
    struct CrashReportLine : DesktopService<std::string()> {
        using DesktopService::DesktopService;
    };
    /// By app key. Without an answer an app goes by the name that it gave the sound server.
    struct DescribeApp : DesktopService<std::optional<AppDescription>(const std::string& key)> {
        using DesktopService::DesktopService;
    };

    OpenLink openLink;
    CopyText copyText;
    RendererLine rendererLine;
    CrashReportLine crashReportLine;
    DescribeApp describeApp;

    /// None at all, for a controller that leaves the desktop be: each is still named here, so that one added later
    /// is a choice made here too.
    [[nodiscard]] static DesktopServices none() {
        return {.openLink = nullptr,
                .copyText = nullptr,
                .rendererLine = nullptr,
                .crashReportLine = nullptr,
                .describeApp = nullptr};
    }
};

}  // namespace lq
