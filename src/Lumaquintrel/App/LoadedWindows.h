#pragma once

#include "Lumaquintrel/Studio/Shell/StudioServices.h"
#include "Lumaquintrel/Studio/Shell/StudioWindowControl.h"
#include "Lumaquintrel/Windows/WindowFactories.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace lq {

/// The window module, loaded the first time that it is asked for and kept to the end: until a window is needed, the
/// program holds none of Qt Quick, the QML engine or the windows' own code. A module that cannot be loaded ends the
/// program with the loader's reason, as any other missing part of it would. Main thread.
[[nodiscard]] const WindowFactories& loadedWindows();
/// Whether the window module has been loaded, which it is from the first window on. Main thread.
[[nodiscard]] bool areWindowsLoaded();
/// The network module, in the same way. Any thread.
[[nodiscard]] const NetworkFactories& loadedNetwork();

/// The Studio, made from the window module at its first showing.
class LoadedStudio final : public StudioWindowControl {
public:
    explicit LoadedStudio(const StudioServices& services) : services_(services) {}

    void show() override;
    void show(StudioPage page) override;
    void close() override;

    [[nodiscard]] bool isOpen() const override { return studio_ && studio_->isOpen(); }
    [[nodiscard]] bool isFreeForSheet() const override { return studio_ && studio_->isFreeForSheet(); }

private:
    StudioWindowControl& studio();

    const StudioServices services_;
    std::unique_ptr<StudioWindowControl> studio_;
};

/// The updater's windows, made from the window module as the first is to show.
class LoadedUpdateWindows final : public UpdateUserDriver {
public:
    explicit LoadedUpdateWindows(std::string installedVersion) : installedVersion_(std::move(installedVersion)) {}

    void showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) override;
    void showDownloadProgress(std::uint64_t received, std::uint64_t total, std::function<void()> cancel) override;
    void showInstalling() override;
    void showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool relaunchNow)> reply) override;
    void showUpToDate(std::function<void()> dismissed) override;
    void showError(UpdateStage stage, const UpdateError& error, std::function<void()> dismissed) override;
    void dismiss() override;

private:
    UpdateUserDriver& windows();

    const std::string installedVersion_;
    std::unique_ptr<UpdateUserDriver> windows_;
};

/// The updater's HTTPS, made from the network module at the first request.
class LoadedTransport final : public UpdateTransport {
public:
    [[nodiscard]] FetchResult fetch(const FetchRequest& request) override;

private:
    std::once_flag made_;
    std::shared_ptr<UpdateTransport> transport_;
};

}  // namespace lq
