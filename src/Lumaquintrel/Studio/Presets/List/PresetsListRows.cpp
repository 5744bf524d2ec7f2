/*
 * Lists the rows of the Presets page from one `Input`, then answers how a row is marked, measured,
 * worded and spoken. `rows` puts the presets first, then the headphone corrections, then, outside
 * a search, the brands with the profiles of those that are open. The listed rows carry no marks,
 * so `mark` is run over them afterwards, and `rowIDs` picks out the ones that the arrow keys walk.
 * Nothing is kept here between calls, but the rows point into the catalog and the key table of the
 * `Input`, which must outlive them.
 */
#include "Lumaquintrel/Studio/Presets/List/PresetsListRows.h"

#include "AppState/Catalog/AuditionRowOrder.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"
#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

namespace lq::PresetsListRows {
namespace {

PresetsListRow rowOf(PresetsRowKind kind, std::string key, std::string text = {}) {
    return PresetsListRow{.kind = kind, .ownKey = std::move(key), .text = std::move(text)};
}

/// Dividers and headers appear more than once, so each is named after the row it stands above.
PresetsListRow divider(std::string_view above) {
    return rowOf(PresetsRowKind::divider, "divider:" + std::string{above});
}

PresetsListRow header(std::string text) {
    // Made before `text` is moved. Within one call the order in which arguments are evaluated is
    // not fixed, so the key could be built from words already moved away.
    std::string key = "header:" + text;
    return rowOf(PresetsRowKind::header, std::move(key), std::move(text));
}

/// `brand` is the group that the row stands in, if any. Made in its place, as there are thousands.
void addCorrection(std::vector<PresetsListRow>& rows, const AutoEqCatalogProfile& profile, const AutoEqBrand* brand,
                   const Input& input) {
    // The reference holds only until the next `emplace_back`, which may move the rows, so the row
    // is filled at once.
    PresetsListRow& row = rows.emplace_back();
    row.kind = PresetsRowKind::correction;
    row.profile = &profile;
    row.brand = brand;
    row.sampleRate = input.sampleRate;
    const bool isInBrand = brand != nullptr;
    // The same profile can stand among the suggestions and in its open brand, so the in-brand key
    // differs and the two rows stay apart. A shared key is borrowed from the table; without a
    // table, or for a profile that it does not hold, the row owns a key of the same form.
    if (const auto key = input.correctionKeys ? input.correctionKeys->of(profile, isInBrand) : std::nullopt)
        row.sharedKey = *key;
    else
        row.ownKey = PresetsPageFacts::correctionKey(profile, isInBrand ? AuditionRowOrder::inBrandPrefix : "");
}

// A folded brand gives its head alone, while an open one with three profiles gives four rows. The
// rows keep the address of each brand, so `brands` must view storage that outlives them.
void addBrands(std::vector<PresetsListRow>& rows, std::span<const AutoEqBrand> brands, const Input& input) {
    for (const AutoEqBrand& brand : brands) {
        const bool isOpen = input.openBrands.contains(brand.id);
        PresetsListRow head = rowOf(PresetsRowKind::brand, std::string{brandPrefix} + brand.id, brand.name);
        head.brand = &brand;
        head.isOpen = isOpen;
        rows.push_back(std::move(head));
        if (!isOpen)
            continue;
        for (const AutoEqCatalogProfile* profile : brand.profiles)
            addCorrection(rows, *profile, &brand, input);
    }
}

}  // namespace

bool isSearching(std::string_view query) {
    return !isBlank(query);
}

std::vector<PresetsListRow> rows(const Input& input) {
    std::vector<PresetsListRow> made;
    rows(input, made);
    return made;
}

void rows(const Input& input, std::vector<PresetsListRow>& into) {
    into.clear();
    // Thousands of rows are moved otherwise, each time the list grows.
    std::size_t presetCount = 0;
    for (const StudioPresetSectionView& section : input.sections)
        presetCount += section.presets.size();
    // The 16 leaves room for dividers, headers, credit and messages, of which a list outside a
    // search has seven at most. The rows inside open brands are not in the sum, so the vector may
    // still grow while they are added.
    into.reserve(presetCount + input.headphones.size() + (input.brandIndex ? input.brandIndex->brands.size() : 0) + 16);
    const bool searching = isSearching(input.query);
    const bool hasPresets = !input.sections.empty();
    // A query of white space is no search, so an empty page without a real query gets no message.
    // When the catalog failed to load, its error can follow this row, under a key of its own.
    if (!hasPresets && input.headphones.empty() && searching)
        into.push_back(rowOf(PresetsRowKind::message, "no-match",
                             "No presets or headphones match “" + trimmed(input.query) + "”."));

    for (const StudioPresetSectionView& section : input.sections) {
        for (const EqualizerPreset* preset : section.presets) {
            PresetsListRow& row = into.emplace_back();
            row.kind = PresetsRowKind::preset;
            row.shown = input.presetRows ? input.presetRows->of(*preset) : nullptr;
            if (!row.shown)
                row.shown = std::make_shared<const PresetRowMemo::Shown>(*preset, input.sampleRate);
            // A view into what the row's own `shown` keeps alive, so it stays good when the row is
            // moved and for as long as the row lives.
            row.sharedKey = row.shown->preset().id;
        }
    }

    if (input.isCatalogLoaded && !input.headphones.empty()) {
        if (searching) {
            // Parts the matches from the presets above them; with no preset above, the list starts
            // with the count.
            if (hasPresets)
                into.push_back(divider("matches"));
            into.push_back(header(matchCountText(input.headphones.size())));
        } else {
            into.push_back(divider("suggested"));
            into.push_back(header("Suggested for " + input.outputName.value_or("this output")));
        }
        for (const AutoEqCatalogProfile* profile : input.headphones)
            addCorrection(into, *profile, nullptr, input);
        // The brands below bring their credit only outside a search and this one comes only within
        // it, so there is one credit row at most and its fixed key stays unique.
        if (searching)
            into.push_back(rowOf(PresetsRowKind::credit, std::string{creditKey}, std::string{creditText}));
    } else if (!input.isCatalogLoaded && input.catalogError && searching) {
        into.push_back(rowOf(PresetsRowKind::message, "catalog-error", *input.catalogError));
    }

    if (!searching && input.brandIndex) {
        into.push_back(divider("brands"));
        into.push_back(header(groupedText(input.brandIndex->modelCount) + " headphones, by brand"));
        addBrands(into, input.brandIndex->knownBrands(), input);
        into.push_back(divider(otherBrandsKey));
        into.push_back(header(std::string{otherBrandsKey}));
        addBrands(into, input.brandIndex->otherBrands(), input);
        into.push_back(rowOf(PresetsRowKind::credit, std::string{creditKey}, std::string{creditText}));
    }
}

std::vector<std::string_view> rowIDs(const std::vector<PresetsListRow>& rows) {
    std::vector<std::string_view> ids;
    rowIDs(rows, ids);
    return ids;
}

void rowIDs(const std::vector<PresetsListRow>& rows, std::vector<std::string_view>& into) {
    into.clear();
    into.reserve(rows.size());
    // List order is kept. A correction that is both suggested and shown in its open brand gives
    // two entries, as its two keys differ, so the arrow keys stop at each.
    for (const PresetsListRow& row : rows) {
        if (isChoosable(row))
            into.push_back(row.key());
    }
}

bool isChoosable(const PresetsListRow& row) {
    return row.kind == PresetsRowKind::preset || row.kind == PresetsRowKind::correction;
}

// The highlight goes by the row's key, but a correction plays by its profile's `presetId`, so one
// that is listed twice is highlighted in one row and playing in both. Either flag is set to false
// as well as to true, which lets a listed row be marked again after the choice moves.
void mark(PresetsListRow& row, const std::optional<std::string>& highlightedRow, const std::string& playingPresetID) {
    row.isHighlighted = highlightedRow && row.key() == *highlightedRow;
    if (row.kind == PresetsRowKind::preset)
        row.isPlaying = row.key() == playingPresetID;
    else if (row.kind == PresetsRowKind::correction)
        row.isPlaying = row.profile->presetId == playingPresetID;
}

int height(PresetsRowKind kind) {
    switch (kind) {
    case PresetsRowKind::preset:
    case PresetsRowKind::correction: return 46;
    case PresetsRowKind::brand: return 34;
    case PresetsRowKind::divider: return 25;
    case PresetsRowKind::header: return 24;
    case PresetsRowKind::credit: return 27;
    case PresetsRowKind::message: break;
    }
    return 0;
}

int leadingInset(const PresetsListRow& row) {
    // The kind is tested too, because a brand's head also carries `brand` and belongs at 10. A
    // suggested correction has no brand and stands at 10 as well.
    return row.kind == PresetsRowKind::correction && row.brand ? 26 : 10;
}

std::string spokenValue(const PresetsListRow& row, const std::string& subtitle) {
    if (row.kind == PresetsRowKind::brand)
        return row.isOpen ? "expanded" : "collapsed";
    return shownSubtitle(row, subtitle);
}

std::string shownSubtitle(const PresetsListRow& row, const std::string& subtitle) {
    return row.isPlaying ? "Playing" : subtitle;
}

std::string spokenHint(const PresetsListRow& row) {
    switch (row.kind) {
    case PresetsRowKind::preset: return "Shows this preset. Double-click to play it.";
    case PresetsRowKind::correction: return "Shows this correction. Double-click to play it.";
    case PresetsRowKind::brand: return row.isOpen ? "Hides its headphones." : "Shows its headphones.";
    default: return {};
    }
}

// A playing preset gives "Playing. Shows this preset. Double-click to play it."; a folded brand
// gives "collapsed. Shows its headphones."
std::string spokenDescription(const PresetsListRow& row, const std::string& subtitle) {
    if (!isChoosable(row) && row.kind != PresetsRowKind::brand)
        return {};
    return spokenValue(row, subtitle) + ". " + spokenHint(row);
}

std::string help(const PresetsListRow& row, const std::string& subtitle) {
    if (!isChoosable(row))
        return {};
    // Uses `subtitle` as given rather than `shownSubtitle`, so the tip can still tell it while the
    // row's second line says "Playing".
    return correctionTitle(row) + "\n" + subtitle;
}

std::string matchCountText(std::size_t count) {
    return count == 1 ? "1 match" : groupedText(static_cast<std::int64_t>(count)) + " matches";
}

std::string brandSpokenName(const AutoEqBrand& brand) {
    return brand.name + ", " +
           (brand.modelCount == 1 ? std::string{"1 headphone"} : groupedText(brand.modelCount) + " headphones");
}

// The order of the tests tells the kinds apart: only a preset has `shown` and only a correction
// has `profile`, so a brand's head falls to its `text`, the brand's name.
std::string correctionTitle(const PresetsListRow& row) {
    if (row.shown)
        return row.shown->name();
    if (!row.profile)
        return row.text;
    return row.brand ? row.brand->modelName(*row.profile) : row.profile->model;
}

std::optional<std::string> hovered(const std::optional<std::string>& current, bool isInside, const std::string& rowID) {
    if (isInside)
        return rowID;
    // If the pointer enters B before it is told to have left A, `current` is already B when A is
    // left, and B is kept. With nothing hovered, leaving a row keeps it at none.
    return current == rowID ? std::nullopt : current;
}

}  // namespace lq::PresetsListRows
