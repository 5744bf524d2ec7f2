#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>

#include <algorithm>
#include <vector>

namespace lq {

/// A list for a Repeater or a ListView whose delegates live on through changes, and with them their focus, their hover
/// and a drag in progress. `Row` is a Q_GADGET with `==` and a member `key` that is unique in the list; each of its
/// Q_PROPERTYs is a role. Offer the model as a CONSTANT property of type `QAbstractItemModel*`.
template <typename Row>
class RowModel : public QAbstractListModel {
public:
    [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }

    /// Tells the view only of what differs.
    void setRows(const std::vector<Row>& wanted) {
        for (int place = rowCount() - 1; place >= 0; --place) {
            if (std::ranges::find(wanted, rows_[place].key, &Row::key) == wanted.end())
                remove(place);
        }
        for (int place = 0; place < std::ssize(wanted); ++place)
            put(wanted[place], place);
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        return Row::staticMetaObject.property(role - Qt::UserRole).readOnGadget(&rows_[index.row()]);
    }

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (int property = 0; property < Row::staticMetaObject.propertyCount(); ++property)
            names.insert(Qt::UserRole + property, Row::staticMetaObject.property(property).name());
        return names;
    }

private:
    void remove(int place) {
        beginRemoveRows({}, place, place);
        rows_.erase(rows_.begin() + place);
        endRemoveRows();
    }

    /// The rows before `place` are as they should be.
    void put(const Row& row, int place) {
        const auto target = rows_.begin() + place;
        const auto found = std::ranges::find(target, rows_.end(), row.key, &Row::key);
        if (found == rows_.end()) {
            beginInsertRows({}, place, place);
            rows_.insert(target, row);
            endInsertRows();
            return;
        }
        if (found != target) {
            const auto from = static_cast<int>(found - rows_.begin());
            beginMoveRows({}, from, from, {}, place);
            std::rotate(target, found, found + 1);
            endMoveRows();
        }
        if (*target != row) {
            *target = row;
            Q_EMIT dataChanged(index(place), index(place));
        }
    }

    std::vector<Row> rows_;
};

}  // namespace lq
