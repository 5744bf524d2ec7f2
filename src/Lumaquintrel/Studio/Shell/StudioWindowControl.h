#pragma once

#include "Lumaquintrel/Studio/Shell/Navigation/StudioPage.h"
#include "Platform/Runtime/Signal.h"

namespace lq {

/// The one Studio window as the rest of the application asks for it. Main thread.
class StudioWindowControl {
public:
    virtual ~StudioWindowControl() = default;

    /// First thing in every `show`.
    Signal<> willShow;

    /// Opens the Studio, or brings it forward.
    virtual void show() = 0;
    virtual void show(StudioPage page) = 0;
    virtual void close() = 0;

    [[nodiscard]] virtual bool isOpen() const = 0;
    /// It is on screen, and shows no sheet.
    [[nodiscard]] virtual bool isFreeForSheet() const = 0;
};

}  // namespace lq
