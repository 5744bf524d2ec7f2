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

}  // namespace

const WindowFactories& loadedWindows() {
    static const WindowFactories& factories = []() -> const WindowFactories& {
        librariesBeforeWindows() = loadedLibraries();
        // Found beside the core library, whose search path names its own folder.
        void* const module = dlopen("lumaquintrel-windows.so", RTLD_NOW | RTLD_LOCAL);
        void* const entry = module ? dlsym(module, "lumaquintrelWindowFactories") : nullptr;
        if (!entry) {
            Logger("app").error("windows: the window module cannot be loaded: {}", dlerror());
            std::abort();
        }
        return *static_cast<const WindowFactories*>(entry);
    }();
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
