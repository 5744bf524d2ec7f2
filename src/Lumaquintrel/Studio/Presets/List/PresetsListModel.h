#pragma once

#include "Lumaquintrel/Studio/Presets/List/PresetsListRow.h"

#include <QAbstractListModel>

#include <vector>

namespace lq {

/// The rows of the Presets page's list for one ListView, which builds delegates only for the rows near its view. A
/// change tells the view of the one stretch of rows that differs, so an unfolded brand keeps the rows around it, and
/// their scroll position, where they are. The texts and curves of the catalog's rows are made when a row is drawn.
///
/// Main thread.
class PresetsListModel : public QAbstractListModel {
public:
    enum Role {
        key = Qt::UserRole,
        kind,
        title,
        subtitle,
        curve,
        isHighlighted,
        isPlaying,
        isOpen,
        countText,
        spokenName,
    };

    [[nodiscard]] const std::vector<PresetsListRow>& rows() const { return rows_; }
    void setRows(std::vector<PresetsListRow> wanted);
    /// The place of the row, or −1.
    [[nodiscard]] int indexOf(std::string_view key) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<PresetsListRow> rows_;
};

}  // namespace lq
