#pragma once

#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"
#include "Lumaquintrel/Studio/Presets/List/PresetsListRow.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The rules of the Presets page's list: which rows it has, in which order, with which words, and which of them the
/// arrow keys stop at. Pure functions of what they are given.
namespace lq::PresetsListRows {

/// Row identifiers of the rows that are not chosen: a brand's header, and the rows that only tell or part.
inline constexpr std::string_view brandPrefix = "brand:";
inline constexpr std::string_view otherBrandsKey = "Other brands";
inline constexpr std::string_view creditKey = "credit";
inline constexpr std::string_view creditText = "Made with AutoEq";

struct Input {
    /// Pointing into the presets that `presetRows` was last brought up to, when it is given.
    std::span<const StudioPresetSectionView> sections;
    const AutoEqProfileList& headphones;
    /// Null while no catalog is loaded.
    const AutoEqBrandIndex* brandIndex = nullptr;
    /// Of the same catalog. Without it each correction's row makes its own key.
    const PresetsPageFacts::CorrectionKeys* correctionKeys = nullptr;
    const std::set<std::string>& openBrands;
    std::string_view query;
    bool isCatalogLoaded = false;
    /// Why the catalog could not be loaded.
    const std::optional<std::string>& catalogError;
    /// None while there is no output to play on.
    const std::optional<std::string>& outputName;
    double sampleRate = 48'000;
    /// Where the presets' names, curves and summaries are kept between one listing and the next; without it they are
    /// made afresh.
    PresetRowMemo* presetRows = nullptr;
};

/// Every row, top to bottom; none is highlighted or playing yet (see `mark`).
[[nodiscard]] std::vector<PresetsListRow> rows(const Input& input);
/// The same, in place of what `into` held, in its storage: a search lists thousands of rows at every keystroke.
void rows(const Input& input, std::vector<PresetsListRow>& into);

/// The rows that can be chosen, in list order: the ones the arrow keys walk. Their keys, for as long as `rows` stays
/// as it is.
[[nodiscard]] std::vector<std::string_view> rowIDs(const std::vector<PresetsListRow>& rows);
/// The same, in place of what `into` held, in its storage.
void rowIDs(const std::vector<PresetsListRow>& rows, std::vector<std::string_view>& into);

/// A preset's or a correction's row: one that can be chosen, and that the arrow keys stop at.
[[nodiscard]] bool isChoosable(const PresetsListRow& row);

/// Marks the row drawn as chosen, and the rows of what plays.
void mark(PresetsListRow& row, const std::optional<std::string>& highlightedRow, const std::string& playingPresetID);

/// In points; 0 for a message, which is as tall as its words wrapped to the list's width.
[[nodiscard]] int height(PresetsRowKind kind);
/// From the list's edge to a row's words: a model inside its brand's group stands further in.
[[nodiscard]] int leadingInset(const PresetsListRow& row);
/// The second line that a preset's or a correction's row shows: "Playing" while it plays, else `subtitle`.
[[nodiscard]] std::string shownSubtitle(const PresetsListRow& row, const std::string& subtitle);
/// What a screen reader says of a row after its name: "Playing" or its second line; a brand's, whether it is open.
[[nodiscard]] std::string spokenValue(const PresetsListRow& row, const std::string& subtitle);
/// What a screen reader says a row does.
[[nodiscard]] std::string spokenHint(const PresetsListRow& row);
/// What a screen reader says after a row's name: its value, then what it does. Nothing for the rows that only tell
/// or part.
[[nodiscard]] std::string spokenDescription(const PresetsListRow& row, const std::string& subtitle);
/// The tool tip of a preset's or a correction's row: its two lines. Other rows have none.
[[nodiscard]] std::string help(const PresetsListRow& row, const std::string& subtitle);

/// The searching: a query that is not only white space.
[[nodiscard]] bool isSearching(std::string_view query);

/// "1 match", "1,234 matches", in the same grouping whatever the user's locale.
[[nodiscard]] std::string matchCountText(std::size_t count);
/// "Sennheiser, 1 headphone", "Sony, 1,234 headphones".
[[nodiscard]] std::string brandSpokenName(const AutoEqBrand& brand);
/// A row's title: a preset's name as shown, a correction's model (inside its brand's group without the brand's
/// name), or a header's or a message's words.
[[nodiscard]] std::string correctionTitle(const PresetsListRow& row);

/// The row under the pointer after it entered or left `rowID`: leaving the row that is already no longer the
/// hovered one changes nothing, so that moving from one row to the next never loses the new one.
[[nodiscard]] std::optional<std::string> hovered(const std::optional<std::string>& current, bool isInside,
                                                 const std::string& rowID);

}  // namespace lq::PresetsListRows
