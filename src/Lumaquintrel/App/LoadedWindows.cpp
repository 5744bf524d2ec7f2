#include "Lumaquintrel/App/LoadedWindows.h"

#include "Platform/Runtime/Log.h"

#include <dlfcn.h>

#include <cstdlib>

namespace lq {

const WindowFactories& loadedWindows() {
    static const WindowFactories& factories = []() -> const WindowFactories& {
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
    if (!studio_)
        studio_ = loadedWindows().makeStudio(services_);
    return *studio_;
}

}  // namespace lq
