#include "Lumaquintrel/App/LoadedWindows.h"

#include "Platform/Runtime/Log.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>

namespace lq {
namespace {

/// The objects that the process had loaded before the window module.
std::set<std::string>& librariesBeforeWindows() {
    static std::set<std::string> names;
    return names;
}

std::set<std::string> loadedLibraries() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            static_cast<std::set<std::string>*>(found)->emplace(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

/// A library with text relocations writes to segments that are otherwise read-only.
bool writesItsCode(const dl_phdr_info& info) {
    for (const ElfW(Phdr) & header : std::span(info.dlpi_phdr, info.dlpi_phnum)) {
        if (header.p_type != PT_DYNAMIC)
            continue;
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

/// Only whole pages that lie within a segment that is never written: what they hold is the file's, as it is in the
/// system's cache.
void releaseReadOnlySegments(const dl_phdr_info& info) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const ElfW(Phdr) & header : std::span(info.dlpi_phdr, info.dlpi_phnum)) {
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W))
            continue;
        const std::uintptr_t start = (info.dlpi_addr + header.p_vaddr + page - 1) / page * page;
        const std::uintptr_t end = (info.dlpi_addr + header.p_vaddr + header.p_filesz) / page * page;
        if (start < end)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}

/// Found beside the core library, whose search path names its own folder.
const void* loadedEntry(const char* module, const char* entry) {
    void* const loaded = dlopen(module, RTLD_NOW | RTLD_LOCAL);
    void* const found = loaded ? dlsym(loaded, entry) : nullptr;
    if (!found) {
        Logger("app").error("modules: {} cannot be loaded: {}", module, dlerror());
        std::abort();
    }
    return found;
}

}  // namespace

const WindowFactories& loadedWindows() {
    static const WindowFactories& factories = []() -> const WindowFactories& {
        librariesBeforeWindows() = loadedLibraries();
        return *static_cast<const WindowFactories*>(
            loadedEntry("lumaquintrel-windows.so", "lumaquintrelWindowFactories"));
    }();
    return factories;
}

const NetworkFactories& loadedNetwork() {
    static const NetworkFactories& factories =
        *static_cast<const NetworkFactories*>(loadedEntry("lumaquintrel-network.so", "lumaquintrelNetworkFactories"));
    return factories;
}

void releaseWindowCode() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (!librariesBeforeWindows().contains(info->dlpi_name) && !writesItsCode(*info))
                releaseReadOnlySegments(*info);
            return 0;
        },
        nullptr);
}

void LoadedStudio::show() {
    willShow();
    studio().show();
}

void LoadedStudio::show(StudioPage page) {
    willShow();
    studio().show(page);
}

void LoadedStudio::close() {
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
    std::call_once(made_, [this] { transport_ = loadedNetwork().makeTransport(); });
    return transport_->fetch(request);
}

StudioWindowControl& LoadedStudio::studio() {
    if (!studio_) {
        // The module's loading and the renderer's choice are part of the first opening.
        QElapsedTimer sinceRequest;
        sinceRequest.start();
        studio_ = loadedWindows().makeStudio(services_, sinceRequest);
        gone_ = studio_->windowGone.connect(releaseWindowCode);
    }
    return *studio_;
}

}  // namespace lq
