#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"

#include <optional>

/// The order that the user gave the presets, as a list of their identifiers.
namespace lq::PresetOrder {

/// Presets that the order does not name come last, as they stood.
[[nodiscard]] std::vector<EqualizerPreset> apply(const std::vector<std::string>& savedOrder,
                                                 std::vector<EqualizerPreset> presets);

/// Where in the full order a preset goes that moves by `offset` rows of a filtered list; nothing when it stays.
[[nodiscard]] std::optional<int> destinationIndex(std::string_view id, int offset,
                                                  const std::vector<std::string>& visibleIDs,
                                                  const std::vector<std::string>& fullOrder);

/// The order of `presets` with one of them moved to `targetIndex`, or as near to it as there is room.
[[nodiscard]] std::vector<std::string> moving(std::string_view id, int targetIndex,
                                              const std::vector<EqualizerPreset>& presets);

}  // namespace lq::PresetOrder
