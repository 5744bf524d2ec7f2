/*
 * Stands in for the windows and the network with thin objects that load the real code from shared
 * modules on first use. Each module exports one table of factories, looked up by name and kept in
 * a function's static. The Studio and the updater's windows make their real object on the first
 * call that shows something, and pass later calls on to it.
 */
#include "Lumaquintrel/App/LoadedWindows.h"

#include "Platform/Runtime/CodePages.h"
#include "Platform/Runtime/Log.h"

#include <dlfcn.h>

#include <cstdlib>

namespace lq {
namespace {

/// Found beside the core library, whose search path names its own folder.
const void* loadedEntry(const char* module, const char* entry) {
    // The handle is never closed, so the table that the entry points to stays valid until the
    // process ends.
    void* const loaded = dlopen(module, RTLD_NOW | RTLD_LOCAL);
    void* const found = loaded ? dlsym(loaded, entry) : nullptr;
    // Reached both when the module does not load and when it lacks the entry.
    if (!found) {
        Logger("app").error("modules: {} cannot be loaded: {}", module, dlerror());
        std::abort();
    }
    return found;
}

bool windowsAreLoaded = false;

}  // namespace

const WindowFactories& loadedWindows() {
    static const WindowFactories& factories = []() -> const WindowFactories& {
        // Set before the load itself; a load that fails aborts, so no caller goes on with a wrong
        // answer.
        windowsAreLoaded = true;
        // What the program runs with its windows closed, which stays once they have closed again.
        noteCodeInUse();
        return *static_cast<const WindowFactories*>(
            loadedEntry("lumaquintrel-windows.so", "lumaquintrelWindowFactories"));
    }();
    return factories;
}

bool areWindowsLoaded() {
    return windowsAreLoaded;
}

const NetworkFactories& loadedNetwork() {
    // A function's static is initialised once even when several threads arrive together.
    static const NetworkFactories& factories =
        *static_cast<const NetworkFactories*>(loadedEntry("lumaquintrel-network.so", "lumaquintrelNetworkFactories"));
    return factories;
}

void LoadedStudio::show() {
    // Observers connect to this object's own signal, which exists before the module is loaded, and
    // hear of the showing before the window is made.
    willShow();
    studio().show();
}

void LoadedStudio::show(StudioPage page) {
    willShow();
    studio().show(page);
}

void LoadedStudio::close() {
    // Closing must not load the module just to close a window that was never made.
    if (studio_)
        studio_->close();
}

void LoadedUpdateWindows::showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) {
    windows().showUpdateFound(offer, std::move(reply));
}

void LoadedUpdateWindows::showDownloadProgress(std::uint64_t received, std::uint64_t total,
                                               std::function<void()> cancel) {
    windows().showDownloadProgress(received, total, std::move(cancel));
}

void LoadedUpdateWindows::showInstalling() {
    windows().showInstalling();
}

void LoadedUpdateWindows::showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool relaunchNow)> reply) {
    windows().showReadyToRelaunch(offer, std::move(reply));
}

void LoadedUpdateWindows::showUpToDate(std::function<void()> dismissed) {
    windows().showUpToDate(std::move(dismissed));
}

void LoadedUpdateWindows::showError(UpdateStage stage, const UpdateError& error, std::function<void()> dismissed) {
    windows().showError(stage, error, std::move(dismissed));
}

void LoadedUpdateWindows::dismiss() {
    // Nothing was ever shown.
    if (windows_)
        windows_->dismiss();
}

UpdateUserDriver& LoadedUpdateWindows::windows() {
    if (!windows_)
        windows_ = loadedWindows().makeUpdateWindows(installedVersion_);
    return *windows_;
}

FetchResult LoadedTransport::fetch(const FetchRequest& request) {
    // Requests may come from several threads: one makes the transport and the others wait for it.
    // Should the making throw, the next request tries again.
    std::call_once(made_, [this] { transport_ = loadedNetwork().makeTransport(); });
    return transport_->fetch(request);
}

StudioWindowControl& LoadedStudio::studio() {
    if (!studio_) {
        // The module's loading and the renderer's choice are part of the first opening.
        QElapsedTimer sinceRequest;
        // Started ahead of loadedWindows(), or the time spent loading would be left out.
        sinceRequest.start();
        studio_ = loadedWindows().makeStudio(services_, sinceRequest);
    }
    return *studio_;
}

}  // namespace lq
