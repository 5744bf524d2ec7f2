/*
 * Checks that giving a RowModel a new list moves, inserts, removes and updates rows instead of
 * resetting them, so persistent indexes follow the rows that stay.
 */
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

struct Row {
    static inline const QMetaObject& staticMetaObject = QObject::staticMetaObject;
    char key = 0;
    int value = 0;

    bool operator==(const Row&) const = default;
};

TEST(RowModel, ARowThatStaysKeepsItsIdentityThroughMovesAndChanges) {
    RowModel<Row> model;
    model.setRows({{'a'}, {'b'}, {'c'}, {'d'}});
    const QPersistentModelIndex a = model.index(0);
    const QPersistentModelIndex b = model.index(1);
    const QPersistentModelIndex d = model.index(3);
    std::vector<int> changed;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& row) { changed.push_back(row.row()); });

    // From a, b, c, d: b goes, e arrives, d moves from 3 to 0, and a moves to 2 with a new value.
    const std::vector<Row> next{{'d'}, {'e'}, {'a', 7}, {'c'}};
    model.setRows(next);
    EXPECT_EQ(model.rows(), next);
    EXPECT_EQ(d.row(), 0);
    EXPECT_EQ(a.row(), 2);
    EXPECT_FALSE(b.isValid());
    // Moves alone report no change; a is reported at its new row.
    EXPECT_EQ(changed, std::vector{2});
}

}  // namespace
}  // namespace lq
