#pragma once

#include "AppState/Rules/Mixer/MixerRow.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lq {

/// An app that holds audio now.
struct MixerCandidate {
    std::string key;
    std::string displayName;
    bool isRunningOutput = false;
    bool isRegularApp = true;  ///< An ordinary app with windows.

    bool operator==(const MixerCandidate&) const = default;
};

struct MixerSplitList {
    std::vector<MixerRow> controlled;  ///< With a volume of their own.
    std::vector<MixerRow> pool;        ///< Under "Other apps".

    bool operator==(const MixerSplitList&) const = default;
};

struct MixerFootnote {
    std::string text;
    bool isActionable = false;  ///< Moving an app to "Other apps" resolves it.

    bool operator==(const MixerFootnote&) const = default;
};

namespace MixerRows {

/// The candidates by name, then the apps that have a volume but are not running, the last changed first.
/// `busKeys` are the apps that have a bus; while the mixer has none at all, every candidate counts as applied.
[[nodiscard]] std::vector<MixerRow> build(std::vector<MixerCandidate> candidates, const AppVolumeState& volumes,
                                          const std::set<std::string>& busKeys, bool hasBuses, int ceiling,
                                          const std::map<std::string, std::string>& knownNames);

[[nodiscard]] MixerSplitList split(const std::vector<MixerRow>& rows);

/// Explains the rows whose volume is not applied, if there are any.
[[nodiscard]] std::optional<MixerFootnote> footnote(const std::vector<MixerRow>& rows);

}  // namespace MixerRows

}  // namespace lq
