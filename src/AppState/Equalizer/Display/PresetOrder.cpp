/*
 * Sorts presets by a saved list of identifiers and works out moves within it. A move takes two
 * steps: `destinationIndex` turns a shift in the filtered list into an index in the full order,
 * and `moving` takes such an index.
 */
#include "AppState/Equalizer/Display/PresetOrder.h"

#include <algorithm>

namespace lq::PresetOrder {
namespace {

/// The list's size for an identifier that is not in it.
std::ptrdiff_t positionOf(std::string_view id, const std::vector<std::string>& ids) {
    return std::ranges::find(ids, id) - ids.begin();
}

}  // namespace

std::vector<EqualizerPreset> apply(const std::vector<std::string>& savedOrder, std::vector<EqualizerPreset> presets) {
    // Unnamed presets share the last position, so the sort must be stable to keep their order.
    // With b, a saved, the presets a, c, b become b, a, c.
    std::ranges::stable_sort(presets, {},
                             [&](const EqualizerPreset& preset) { return positionOf(preset.id, savedOrder); });
    return presets;
}

std::optional<int> destinationIndex(std::string_view id, int offset, const std::vector<std::string>& visibleIDs,
                                    const std::vector<std::string>& fullOrder) {
    const std::ptrdiff_t row = positionOf(id, visibleIDs);
    // Also returns for an empty list, for which the clamp below would have no valid range.
    if (row == std::ssize(visibleIDs))
        return std::nullopt;
    const auto targetRow = std::clamp<std::ptrdiff_t>(row + offset, 0, std::ssize(visibleIDs) - 1);
    // With a and c visible out of a, b, c, moving a down one row lands on c, which is index 2.
    const std::ptrdiff_t destination = positionOf(visibleIDs[static_cast<std::size_t>(targetRow)], fullOrder);
    if (targetRow == row || destination == std::ssize(fullOrder))
        return std::nullopt;
    return static_cast<int>(destination);
}

std::vector<std::string> moving(std::string_view id, int targetIndex, const std::vector<EqualizerPreset>& presets) {
    std::vector<std::string> ids;
    std::ranges::transform(presets, std::back_inserter(ids), &EqualizerPreset::id);
    if (const auto moved = std::ranges::find(ids, id); moved != ids.end()) {
        ids.erase(moved);
        // The index counts after the removal: moving a to 2 in a, b, c gives b, c, a. An unknown
        // identifier changes nothing.
        ids.emplace(ids.begin() + std::clamp<std::ptrdiff_t>(targetIndex, 0, std::ssize(ids)), id);
    }
    return ids;
}

}  // namespace lq::PresetOrder
