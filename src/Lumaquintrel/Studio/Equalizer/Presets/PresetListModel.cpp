/*
 * Brings the rows to a wanted list and tells the view of each step. `setRows` chooses between two
 * ways: `refill` overwrites rows by place and then adds or cuts the tail, while `putByKey`
 * removes, inserts and moves rows so that each key keeps its delegate. Rows are added, taken out
 * or moved only between the matching begin and end calls, since the view counts along with them.
 * Lookups by key use a map that is built on demand and goes stale with each `setRows`.
 */
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetListModel.h"

#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <optional>

namespace lq {

void PresetListModel::setRows(std::vector<PresetRow> wanted, bool isSearched) {
    // Rows that come into an empty list, or that a search picked anew, are told of in one stretch.
    if (isSearched || rows_.empty()) {
        refill(wanted);
    } else {
        QHash<QString, int> wantedPlaces;
        wantedPlaces.reserve(static_cast<qsizetype>(wanted.size()));
        for (int place = 0; place < std::ssize(wanted); ++place)
            wantedPlaces.insert(wanted[place].key, place);
        if (isBestRefilled(wanted, wantedPlaces))
            refill(wanted);
        else
            putByKey(wanted, wantedPlaces);
    }
    // `isBestRefilled` may have built the map from the old rows, so it must not outlive them.
    arePlacesKnown_ = false;
}

const QHash<QString, int>& PresetListModel::places() const {
    if (!arePlacesKnown_) {
        places_.clear();
        places_.reserve(static_cast<qsizetype>(rows_.size()));
        for (int place = 0; place < std::ssize(rows_); ++place)
            places_.insert(rows_[place].key, place);
        arePlacesKnown_ = true;
    }
    return places_;
}

bool PresetListModel::isBestRefilled(const std::vector<PresetRow>& wanted,
                                     const QHash<QString, int>& wantedPlaces) const {
    // Stretches of rows that go, and of rows that come, each of which the view would be told of apart.
    int stretches = 0;
    bool wasGoing = false;
    for (const PresetRow& row : rows_) {
        const bool isGoing = !wantedPlaces.contains(row.key);
        stretches += isGoing && !wasGoing ? 1 : 0;
        wasGoing = isGoing;
    }
    bool wasComing = false;
    for (const PresetRow& row : wanted) {
        const bool isComing = !places().contains(row.key);
        stretches += isComing && !wasComing ? 1 : 0;
        wasComing = isComing;
    }
    // From A B C D to A X D E, B and C go as one stretch while X and E come as two, which makes
    // three and stays by key. Moves do not count, so a mere change of order is never refilled
    // here.
    return stretches > mostStretchesByKey;
}

void PresetListModel::refill(std::vector<PresetRow>& wanted) {
    const int kept = static_cast<int>(std::min(rows_.size(), wanted.size()));
    for (int place = 0; place < kept; ++place)
        rows_[place] = std::move(wanted[place]);
    // With no row kept the range would run from 0 to −1, which is no range to tell of.
    if (kept > 0)
        tellChanged(0, kept - 1);
    if (std::ssize(rows_) > kept) {
        beginRemoveRows({}, kept, static_cast<int>(rows_.size()) - 1);
        rows_.erase(rows_.begin() + kept, rows_.end());
        endRemoveRows();
    } else if (std::ssize(wanted) > kept) {
        beginInsertRows({}, kept, static_cast<int>(wanted.size()) - 1);
        rows_.insert(rows_.end(), std::make_move_iterator(wanted.begin() + kept),
                     std::make_move_iterator(wanted.end()));
        endInsertRows();
    }
}

void PresetListModel::putByKey(std::vector<PresetRow>& wanted, const QHash<QString, int>& wantedPlaces) {
    // This comes first because `put` looks up the wanted place of a row without checking that it
    // has one.
    removeUnwanted(wantedPlaces);

    // The keys that were here before anything is inserted. Inserted rows need not be added: keys
    // are unique, so none of them is asked for again.
    QSet<QString> present;
    present.reserve(static_cast<qsizetype>(rows_.size()));
    for (const PresetRow& row : rows_)
        present.insert(row.key);

    // Where the current run of rows that draw differently began. An unchanged row, a call of `put`
    // or the end of the list closes the run, and the view hears of it once.
    std::optional<int> changedFrom;
    const auto tellStretch = [&](int end) {
        if (changedFrom)
            tellChanged(*changedFrom, end - 1);
        changedFrom.reset();
    };
    for (int place = 0; place < std::ssize(wanted);) {
        PresetRow& row = wanted[place];
        if (place < std::ssize(rows_) && rows_[place].key == row.key) {
            // Compared before the assignment, which overwrites the old row and empties the wanted
            // one.
            const bool isSame = rows_[place].drawsAs(row);
            rows_[place] = std::move(row);
            if (isSame)
                tellStretch(place);
            else if (!changedFrom)
                changedFrom = place;
            ++place;
            continue;
        }
        // Closes the run here, or it would stretch over rows that `put` inserts and the view
        // already gets as new.
        tellStretch(place);
        // After an insertion this is the place behind the new rows. After a move it is the same
        // place, where the next turn finds the wanted key and takes over the row's new content.
        place = put(wanted, place, wantedPlaces, present);
    }
    tellStretch(static_cast<int>(rows_.size()));
}

void PresetListModel::removeUnwanted(const QHash<QString, int>& wantedPlaces) {
    // Goes from the end to the start, so that a removal does not shift the rows still to be
    // checked.
    for (int last = static_cast<int>(rows_.size()) - 1; last >= 0;) {
        if (wantedPlaces.contains(rows_[last].key)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !wantedPlaces.contains(rows_[first - 1].key))
            --first;
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
}

int PresetListModel::put(std::vector<PresetRow>& wanted, int place, const QHash<QString, int>& wantedPlaces,
                         const QSet<QString>& present) {
    if (!present.contains(wanted[place].key)) {
        int end = place;
        while (end < std::ssize(wanted) && !present.contains(wanted[end].key))
            ++end;
        beginInsertRows({}, place, end - 1);
        // Empties the wanted rows before `end`. Nothing reads them again, because the loop goes on
        // from `end`.
        rows_.insert(rows_.begin() + place, std::make_move_iterator(wanted.begin() + place),
                     std::make_move_iterator(wanted.begin() + end));
        endInsertRows();
        return end;
    }
    // Every row left is wanted, and those before `place` are in place: the one here belongs further down. When the
    // rows it passed follow it in their order, it moved down past them, and one move takes it there.
    const int later = wantedPlaces.value(rows_[place].key);
    // `later` also counts wanted rows that are not inserted yet, so it can lie beyond the present
    // rows, where no single move could reach.
    bool hasMovedDown = later < std::ssize(rows_);
    for (int passed = 0; hasMovedDown && passed < later - place; ++passed)
        hasMovedDown = rows_[place + 1 + passed].key == wanted[place + passed].key;
    if (hasMovedDown) {
        // From A B C D to B C A D, A stands at 0 and belongs at 2, and B and C follow it in order,
        // so A moves alone. Qt counts the destination before the row is taken out, hence 3 and not
        // 2.
        beginMoveRows({}, place, place, {}, later + 1);
        std::rotate(rows_.begin() + place, rows_.begin() + place + 1, rows_.begin() + later + 1);
        endMoveRows();
        return place;
    }
    // Otherwise the wanted row comes up from further down.
    const auto found = std::find_if(rows_.begin() + place + 1, rows_.end(),
                                    [&](const PresetRow& row) { return row.key == wanted[place].key; });
    // The search cannot fail: the key is present, and neither the rows before `place` nor the one
    // at it have it. From A B C D to D A B C this finds D at 3 and moves it to 0, while the others
    // keep their order.
    const auto from = static_cast<int>(found - rows_.begin());
    beginMoveRows({}, from, from, {}, place);
    std::rotate(rows_.begin() + place, found, found + 1);
    endMoveRows();
    return place;
}

void PresetListModel::tellChanged(int first, int last) {
    Q_EMIT dataChanged(index(first), index(last));
}

// The pointer leads into `rows_` and holds only until the next `setRows`.
const PresetRow* PresetListModel::rowOf(const QString& key) const {
    const int place = indexOf(key);
    return place < 0 ? nullptr : &rows_[static_cast<std::size_t>(place)];
}

int PresetListModel::indexOf(const QString& key) const {
    return places().value(key, -1);
}

int PresetListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and no row has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PresetListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PresetRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (static_cast<Role>(role)) {
    case Role::key: return row.key;
    case Role::name: return row.name;
    case Role::summary: return row.shown ? toQt(row.shown->summary()) : QString{};
    case Role::spokenName: return row.name + ", " + toQt(presetKindWord(row.kind));
    case Role::curve: return row.shown ? QVariant::fromValue(row.shown->curve()) : QVariant::fromValue(PresetCurve{});
    case Role::isSelected: return row.isSelected;
    case Role::isDraft: return row.isDraft;
    case Role::isMovable: return row.isMovable;
    case Role::notice: return row.notice;
    }
    // Roles other than the model's own, such as Qt's display role, end here with an empty value.
    return {};
}

QHash<int, QByteArray> PresetListModel::roleNames() const {
    return {{Role::key, "key"},         {Role::name, "name"},
            {Role::summary, "summary"}, {Role::spokenName, "spokenName"},
            {Role::curve, "curve"},     {Role::isSelected, "isSelected"},
            {Role::isDraft, "isDraft"}, {Role::isMovable, "isMovable"},
            {Role::notice, "notice"}};
}

}  // namespace lq
