#pragma once

#include "AppState/Preferences/DisplayStores.h"
#include "Platform/Runtime/Signal.h"

#include <QImage>

#include <map>
#include <optional>

namespace lq {

/// The icon of the Studio's entry in the task bar. Main thread.
class DockIconController {
public:
    using Artwork = std::map<DockIconChoice, QImage>;

    /// The application's own drawings, 512 pixels square.
    [[nodiscard]] static Artwork builtInArtwork();

    /// Loads nothing until an icon is wanted. `preferences` must outlive it.
    explicit DockIconController(Preferences& preferences, std::function<Artwork()> loadArtwork = builtInArtwork);

    Signal<> changed;

    [[nodiscard]] DockIconChoice selection() const { return selection_; }
    [[nodiscard]] const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    /// A choice whose drawing is missing has no entry. Drawn again when it is wanted after `forgetArtwork`.
    [[nodiscard]] const Artwork& artwork();
    /// Lets go of the drawings, which only the Studio shows; the icon that is applied stays.
    void forgetArtwork() { artwork_.reset(); }

    /// Applies the choice and, when that works, selects and stores it.
    void choose(DockIconChoice choice);
    /// Falls back on the black icon.
    void applySelection();

private:
    [[nodiscard]] bool apply(DockIconChoice choice);

    DockIconPreferenceStore store_;
    std::function<Artwork()> loadArtwork_;
    std::optional<Artwork> artwork_;
    DockIconChoice selection_;
    /// The choice whose icon the application has, once one is applied.
    std::optional<DockIconChoice> applied_;
    std::optional<std::string> errorMessage_;
};

}  // namespace lq
