#pragma once

#include "Platform/Update/ReleaseFeed.h"
#include "Platform/Update/Updater.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lq {

enum class UpdateChoice { install, remindLater, skip };

/// Where an update cycle failed, for the words of its error.
enum class UpdateStage { check, download, install };

/// The updater's windows. The updater tells it what to show; the user's answers come back through the replies, each
/// called at most once. Showing one thing replaces what was shown before. Main thread.
class UpdateUserDriver {
public:
    virtual ~UpdateUserDriver() = default;

    /// "Install Update", "Remind Me Later" or "Skip This Version".
    virtual void showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) = 0;
    /// `total` is 0 until the length is known. `cancel` ends the download.
    virtual void showDownloadProgress(std::uint64_t received, std::uint64_t total, std::function<void()> cancel) = 0;
    virtual void showInstalling() = 0;
    /// The new release is in place: `true` to relaunch into it now.
    virtual void showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool relaunchNow)> reply) = 0;
    /// For a check that the user asked for and that found nothing newer.
    virtual void showUpToDate(std::function<void()> dismissed) = 0;
    virtual void showError(UpdateStage stage, const UpdateError& error, std::function<void()> dismissed) = 0;
    /// Closes whatever is shown, without a reply.
    virtual void dismiss() = 0;
};

}  // namespace lq
