#pragma once

#include "AppState/Rules/KeyList.h"
#include "AppState/Rules/Mixer/MixerRow.h"

#include <string>
#include <vector>

namespace lq {

/// Which apps the mixer page folds away. Apps without windows are hidden until the user shows them; an app with a
/// volume of its own never is.
struct MixerHiddenApps {
    struct Partition {
        std::vector<MixerRow> visible;
        std::vector<MixerRow> hidden;
    };

    KeyList hidden;  ///< Hidden by the user.
    KeyList shown;   ///< Shown by the user.

    void hide(std::vector<std::string> keys);
    void show(std::string key);

    [[nodiscard]] bool isHidden(const MixerRow& row) const;
    [[nodiscard]] Partition partitionRows(const std::vector<MixerRow>& rows) const;

    bool operator==(const MixerHiddenApps&) const = default;
};

}  // namespace lq
