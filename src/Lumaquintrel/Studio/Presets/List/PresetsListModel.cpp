#include "Lumaquintrel/Studio/Presets/List/PresetsListModel.h"

#include "AppState/Catalog/AutoEqCatalogError.h"
#include "AppState/Equalizer/Display/PresetCurve.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Presets/List/PresetsListRows.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Platform/Text/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace lq {
namespace {

/// The first part of a row's view name.
QString kindName(PresetsRowKind kind) {
    switch (kind) {
    case PresetsRowKind::preset: return "preset";
    case PresetsRowKind::divider: return "divider";
    case PresetsRowKind::header: return "header";
    case PresetsRowKind::correction: return "correction";
    case PresetsRowKind::brand: return "brand";
    case PresetsRowKind::credit: return "credit";
    case PresetsRowKind::message: break;
    }
    return "message";
}

/// A preset's summary or a correction's source and form.
std::string secondLine(const PresetsListRow& row) {
    return row.profile ? PresetsPageFacts::correctionSubtitle(*row.profile) : row.summary();
}

using Role = PresetsListModel::Role;

constexpr std::uint32_t bits(std::initializer_list<Role> roles) {
    std::uint32_t mask = 0;
    for (const Role role : roles)
        mask |= 1U << (role - Role::key);
    return mask;
}

Role flagOf(PresetsRowKind kind) {
    switch (kind) {
    case PresetsRowKind::preset: return Role::isPreset;
    case PresetsRowKind::correction: return Role::isCorrection;
    case PresetsRowKind::brand: return Role::isBrand;
    case PresetsRowKind::divider: return Role::isDivider;
    case PresetsRowKind::header: return Role::isHeader;
    case PresetsRowKind::credit: return Role::isCredit;
    case PresetsRowKind::message: break;
    }
    return Role::isMessage;
}

/// Whether the delegate shows both kinds with the same part: a preset and a correction, or any row of words.
bool isShownAlike(PresetsRowKind one, PresetsRowKind other) {
    const auto isRow = [](PresetsRowKind kind) {
        return kind == PresetsRowKind::preset || kind == PresetsRowKind::correction;
    };
    const auto isText = [](PresetsRowKind kind) {
        return kind == PresetsRowKind::header || kind == PresetsRowKind::credit || kind == PresetsRowKind::message;
    };
    return (isRow(one) && isRow(other)) || (isText(one) && isText(other));
}

/// The roles, as bits, whose values may differ between two rows at the same place; of the kind's flags, only those
/// of the two kinds are told (see `rolesInOrder`). A delegate that shows another row is told of these alone: each
/// role that it is told of is read, written and followed by its bindings, and most of a row's roles stay as they
/// were when a row takes the place of another of its kind.
std::uint32_t changedRoles(const PresetsListRow& before, const PresetsListRow& after) {
    if (before.kind != after.kind)
        return PresetsListModel::allRoles;
    // What each role is made of, in `data`.
    constexpr std::uint32_t ofNames = bits({Role::title, Role::spokenName, Role::help});
    constexpr std::uint32_t ofSecondLine = bits({Role::subtitle, Role::spokenDescription, Role::help});
    std::uint32_t changed = 0;
    if (before.key() != after.key())
        changed |= bits({Role::key, Role::viewName});
    if (before.text != after.text)
        changed |= ofNames;
    if (!before.drawsAsShown(after))
        changed |= bits({Role::key, Role::viewName, Role::curve}) | ofNames | ofSecondLine;
    if (before.profile != after.profile)
        changed |= bits({Role::curve}) | ofNames | ofSecondLine;
    if (before.brand != after.brand)
        changed |= bits({Role::countText, Role::brandID, Role::leadingInset}) | ofNames;
    if (before.isOpen != after.isOpen)
        changed |= bits({Role::isOpen, Role::spokenDescription});
    if (before.sampleRate != after.sampleRate)
        changed |= bits({Role::curve});
    if (before.isHighlighted != after.isHighlighted)
        changed |= bits({Role::isHighlighted});
    if (before.isPlaying != after.isPlaying)
        changed |= bits({Role::isPlaying, Role::subtitle, Role::spokenDescription});
    return changed;
}

/// The roles of `mask` in the order that the delegate hears them, which decides how often it lays its words out. A
/// part of the delegate that the new kind hides is hidden first, so that it never shows the new words; a part that it
/// shows comes last, once it has them; and a part that both kinds show stays shown throughout.
QList<int> rolesInOrder(std::uint32_t mask, PresetsRowKind from, PresetsRowKind to) {
    constexpr std::uint32_t flags = bits({Role::isPreset, Role::isCorrection, Role::isBrand, Role::isDivider,
                                          Role::isHeader, Role::isCredit, Role::isMessage});
    QList<int> roles;
    if (from != to && !isShownAlike(from, to))
        roles.push_back(flagOf(from));
    const std::uint32_t others = mask & ~flags;
    for (int bit = 0; others >> bit != 0; ++bit) {
        if ((others >> bit & 1U) != 0)
            roles.push_back(Role::key + bit);
    }
    if (from != to) {
        roles.push_back(flagOf(to));
        if (isShownAlike(from, to))
            roles.push_back(flagOf(from));
    }
    return roles;
}

}  // namespace

void PresetsListModel::setRows(std::vector<PresetsListRow>& wanted) {
    // The stretch that differs lies between the rows that both lists begin with and those that both end with.
    const auto sameKey = [](const PresetsListRow& one, const PresetsListRow& other) {
        return one.key() == other.key();
    };
    const std::size_t shorter = std::min(rows_.size(), wanted.size());
    std::size_t head = 0;
    while (head < shorter && sameKey(rows_[head], wanted[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && sameKey(rows_[rows_.size() - 1 - tail], wanted[wanted.size() - 1 - tail]))
        ++tail;

    // Where both lists have a row at the same place. Each stretch of changed rows is told at once: the view looks
    // through all of its delegates for every change it is told of, and a search changes thousands of rows.
    const auto tellChanged = [this, &wanted, &sameKey](std::size_t from, std::size_t to) {
        // A stretch is of rows that change from one kind to one kind, so that its roles are told in their order.
        std::optional<std::size_t> stretchBegan;
        std::uint32_t stretchRoles = 0;
        std::pair<PresetsRowKind, PresetsRowKind> stretchKinds;
        const auto tellStretch = [&](std::size_t end) {
            if (stretchBegan)
                Q_EMIT dataChanged(index(static_cast<int>(*stretchBegan)), index(static_cast<int>(end - 1)),
                                   rolesInOrder(stretchRoles, stretchKinds.first, stretchKinds.second));
            stretchBegan.reset();
            stretchRoles = 0;
        };
        for (std::size_t place = from; place < to; ++place) {
            if (sameKey(rows_[place], wanted[place]) && rows_[place].drawsAs(wanted[place])) {
                tellStretch(place);
                continue;
            }
            if (const std::pair kinds{rows_[place].kind, wanted[place].kind}; kinds != stretchKinds) {
                tellStretch(place);
                stretchKinds = kinds;
            }
            stretchRoles |= changedRoles(rows_[place], wanted[place]);
            rows_[place] = std::move(wanted[place]);
            if (!stretchBegan)
                stretchBegan = place;
        }
        tellStretch(to);
    };
    tellChanged(0, head);
    // Rows that take the places of others keep their delegates, which only show them: building a delegate costs far
    // more than filling one in. Only the rest of the stretch comes or goes.
    const std::size_t oldMiddle = rows_.size() - head - tail;
    const std::size_t newMiddle = wanted.size() - head - tail;
    const std::size_t replaced = std::min(oldMiddle, newMiddle);
    tellChanged(head, head + replaced);
    if (oldMiddle > replaced) {
        const std::size_t from = head + replaced;
        beginRemoveRows({}, static_cast<int>(from), static_cast<int>(head + oldMiddle - 1));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(from),
                    rows_.begin() + static_cast<std::ptrdiff_t>(head + oldMiddle));
        endRemoveRows();
    }
    if (newMiddle > replaced) {
        const std::size_t from = head + replaced;
        beginInsertRows({}, static_cast<int>(from), static_cast<int>(head + newMiddle - 1));
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(from),
                     std::make_move_iterator(wanted.begin() + static_cast<std::ptrdiff_t>(from)),
                     std::make_move_iterator(wanted.begin() + static_cast<std::ptrdiff_t>(head + newMiddle)));
        endInsertRows();
    }
    tellChanged(head + newMiddle, rows_.size());
    wanted.clear();
}

void PresetsListModel::mark(const std::optional<std::string>& highlightedRow, const std::string& playingPresetID) {
    for (std::size_t place = 0; place < rows_.size(); ++place) {
        PresetsListRow& row = rows_[place];
        const bool wasHighlighted = row.isHighlighted;
        const bool wasPlaying = row.isPlaying;
        PresetsListRows::mark(row, highlightedRow, playingPresetID);
        if (row.isHighlighted != wasHighlighted || row.isPlaying != wasPlaying)
            Q_EMIT dataChanged(index(static_cast<int>(place)), index(static_cast<int>(place)),
                               {Role::isHighlighted, Role::isPlaying, Role::subtitle, Role::spokenDescription});
    }
}

int PresetsListModel::indexOf(std::string_view key) const {
    const auto found = std::ranges::find(rows_, key, &PresetsListRow::key);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int PresetsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PresetsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PresetsListRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case key: return row.shown ? row.shown->key() : toQt(row.key());
    case title: return row.shown ? row.shown->qtName() : toQt(PresetsListRows::correctionTitle(row));
    case subtitle: return toQt(PresetsListRows::shownSubtitle(row, secondLine(row)));
    case curve:
        if (row.profile)
            return QVariant::fromValue(correctionCurve(row));
        return QVariant::fromValue(row.shown ? row.shown->curve() : PresetCurve{});
    case isHighlighted: return row.isHighlighted;
    case isPlaying: return row.isPlaying;
    case isOpen: return row.isOpen;
    case countText: return row.brand ? toQt(groupedText(row.brand->modelCount)) : QString{};
    case spokenName:
        if (row.kind == PresetsRowKind::brand)
            return toQt(PresetsListRows::brandSpokenName(*row.brand));
        return toQt(PresetsListRows::correctionTitle(row));
    case spokenDescription: return toQt(PresetsListRows::spokenDescription(row, secondLine(row)));
    case help: return toQt(PresetsListRows::help(row, secondLine(row)));
    case leadingInset: return PresetsListRows::leadingInset(row);
    case brandID: return row.kind == PresetsRowKind::brand ? toQt(row.brand->id) : QString{};
    case rowHeight: return PresetsListRows::height(row.kind);
    case viewName: return kindName(row.kind) + u':' + data(index, key).toString();
    case isPreset: return row.kind == PresetsRowKind::preset;
    case isCorrection: return row.kind == PresetsRowKind::correction;
    case isBrand: return row.kind == PresetsRowKind::brand;
    case isDivider: return row.kind == PresetsRowKind::divider;
    case isHeader: return row.kind == PresetsRowKind::header;
    case isCredit: return row.kind == PresetsRowKind::credit;
    case isMessage: return row.kind == PresetsRowKind::message;
    default: return {};
    }
}

PresetCurve PresetsListModel::correctionCurve(const PresetsListRow& row) const {
    constexpr std::size_t kept = 512;
    if (row.sampleRate != curvesRate_ || correctionCurves_.size() >= kept) {
        correctionCurves_.clear();
        curvesRate_ = row.sampleRate;
    }
    if (const auto found = correctionCurves_.find(row.profile); found != correctionCurves_.end())
        return found->second;
    // A catalog is refused whole when any of its profiles makes no preset (AutoEqCatalog::decode), so a listed
    // profile never throws here; should one, its row draws no curve rather than ending the program.
    PresetCurve curve;
    try {
        curve = StudioCurves::of(row.profile->parametricPreset(), row.sampleRate);
    } catch (const AutoEqCatalogError&) {
        return {};
    }
    return correctionCurves_.emplace(row.profile, std::move(curve)).first->second;
}

QHash<int, QByteArray> PresetsListModel::roleNames() const {
    return {{key, "key"},
            {title, "title"},
            {subtitle, "subtitle"},
            {curve, "curve"},
            {isHighlighted, "isHighlighted"},
            {isPlaying, "isPlaying"},
            {isOpen, "isOpen"},
            {countText, "countText"},
            {spokenName, "spokenName"},
            {spokenDescription, "spokenDescription"},
            {help, "help"},
            {leadingInset, "leadingInset"},
            {brandID, "brandID"},
            {rowHeight, "rowHeight"},
            {viewName, "viewName"},
            {isPreset, "isPreset"},
            {isCorrection, "isCorrection"},
            {isBrand, "isBrand"},
            {isDivider, "isDivider"},
            {isHeader, "isHeader"},
            {isCredit, "isCredit"},
            {isMessage, "isMessage"}};
}

}  // namespace lq
