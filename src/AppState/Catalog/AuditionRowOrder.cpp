/*
 * Maps a selected preset to the row that shows it, and moves a selection along the rows. Stepping
 * compares whole row identifiers, while looking up a selection compares presets, so either row of
 * a doubled preset can stay selected.
 */
#include "AppState/Catalog/AuditionRowOrder.h"

#include <algorithm>

namespace lq::AuditionRowOrder {

std::string_view presetID(std::string_view rowID) {
    return rowID.starts_with(inBrandPrefix) ? rowID.substr(inBrandPrefix.size()) : rowID;
}

std::optional<std::string> rowID(const std::optional<std::string>& selectedID,
                                 const std::optional<std::string>& current, std::span<const std::string_view> rows) {
    if (!selectedID)
        return std::nullopt;
    // The count drops a current row that has left the list, even if it still names the selected
    // preset.
    if (current && presetID(*current) == *selectedID && std::ranges::count(rows, *current) > 0)
        return current;
    const auto first = std::ranges::find(rows, std::string_view{*selectedID}, presetID);
    return std::string{first != rows.end() ? *first : *selectedID};
}

std::optional<std::string> step(int offset, const std::optional<std::string>& current,
                                std::span<const std::string_view> rows) {
    if (rows.empty())
        return std::nullopt;
    const auto row = current ? std::ranges::find(rows, std::string_view{*current}) : rows.end();
    if (row == rows.end())
        return std::string{offset < 1 ? rows.back() : rows.front()};
    // With 5 rows, index 4 and offset 1 give 5, clamped to 4. The list is not empty here, so the
    // upper bound is at least 0.
    const auto target = std::clamp<std::ptrdiff_t>(row - rows.begin() + offset, 0, std::ssize(rows) - 1);
    return std::string{rows[static_cast<std::size_t>(target)]};
}

}  // namespace lq::AuditionRowOrder
