#pragma once

#include "Platform/Runtime/Signal.h"

#include <filesystem>
#include <utility>

namespace lq {

/// What the Studio asks of the application around it, and what that tells it about the desktop. Main thread.
class StudioHost {
public:
    struct Accessibility {
        bool reducesMotion = false;
        bool differentiatesWithoutColor = false;

        bool operator==(const Accessibility&) const = default;
    };

    /// These are told from inside the window's events: the window must outlive the call.
    Signal<> quitRequested;
    Signal<> systemAudioSettingsRequested;
    Signal<std::filesystem::path> revealRequested;  ///< The file manager is to show this file.

    Signal<> accessibilityChanged;

    [[nodiscard]] const Accessibility& accessibility() const { return accessibility_; }

    void setAccessibility(const Accessibility& settings) {
        if (std::exchange(accessibility_, settings) != settings)
            accessibilityChanged();
    }

private:
    Accessibility accessibility_;
};

}  // namespace lq
