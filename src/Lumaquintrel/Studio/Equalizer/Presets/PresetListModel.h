#pragma once

#include "Lumaquintrel/Studio/Equalizer/Presets/PresetRow.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

#include <vector>

namespace lq {

/// The rows of the Equalizer page's preset list for one ListView, which builds delegates only for the rows near its
/// view, so that thousands of presets cost no more to show than a few. A small change is told row by row by key: a
/// row that stays keeps its delegate, and with it its focus, its hover and a drag in progress, also when it moves.
/// Stretches that come, go or change are told at once. A row's curve and summary come made from the memo it points
/// to; only its spoken name is made when it is drawn.
///
/// Main thread.
class PresetListModel : public QAbstractListModel {
public:
    enum Role { key = Qt::UserRole, name, summary, spokenName, curve, isSelected, isDraft, isMovable, notice };

    [[nodiscard]] const std::vector<PresetRow>& rows() const { return rows_; }
    /// Keys must be unique. `isSearched` fills the delegates in anew however few rows change: while the search is typed
    /// in, no row has the focus, and building delegates for the rows that come back would cost more than the rest of
    /// the key.
    void setRows(std::vector<PresetRow> wanted, bool isSearched = false);
    [[nodiscard]] const PresetRow* rowOf(const QString& key) const;
    /// The place of the row, or −1.
    [[nodiscard]] int indexOf(const QString& key) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    /// Beyond this many stretches of rows that come or go, as a search makes them, the rows are filled in anew in
    /// their places instead: the view would take each stretch apart, and with thousands of rows that takes long. The
    /// delegates then show other rows, which while typing in the search matters to none of them.
    static constexpr int mostStretchesByKey = 8;

    [[nodiscard]] bool isBestRefilled(const std::vector<PresetRow>& wanted,
                                      const QHash<QString, int>& wantedPlaces) const;
    void refill(std::vector<PresetRow>& wanted);
    void putByKey(std::vector<PresetRow>& wanted, const QHash<QString, int>& wantedPlaces);
    void removeUnwanted(const QHash<QString, int>& wantedPlaces);
    /// The rows before `place` are as wanted; gives the place after those that were put.
    int put(std::vector<PresetRow>& wanted, int place, const QHash<QString, int>& wantedPlaces,
            const QSet<QString>& present);
    void tellChanged(int first, int last);

    /// Each key's place, made again only when it is asked for after a change: nothing asks while the search is typed
    /// in, and thousands of keys would be a good part of each letter.
    [[nodiscard]] const QHash<QString, int>& places() const;

    std::vector<PresetRow> rows_;
    mutable QHash<QString, int> places_;
    mutable bool arePlacesKnown_ = true;
};

}  // namespace lq
