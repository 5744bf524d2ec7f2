/*
 * Hands PresetListModel one list of rows after another through setRows and checks how the change
 * reaches a view. A letter or number serves as each row's key, so the expected order can be
 * written as a string. StructureCount adds up the structural signals, while persistent indexes
 * taken before the change show whether a surviving row kept its identity. The counter has to be
 * connected after the first setRows, or the filling of the model would count as well.
 */
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetListModel.h"

#include <QPersistentModelIndex>
#include <gtest/gtest.h>

#include <map>

namespace lq {
namespace {

/// A row for each letter, keyed by it.
std::vector<PresetRow> rowsOf(std::string_view keys) {
    // Each call makes new shown pointers, so two lists with the same letters share keys and names
    // but not the objects behind shown.
    std::vector<PresetRow> rows;
    for (const char key : keys)
        rows.push_back({.key = QString{QChar{key}},
                        .name = QString{QChar{key}},
                        .shown = std::make_shared<const PresetRowMemo::Shown>(EqualizerPreset{}, 48'000)});
    return rows;
}

std::string keysOf(const PresetListModel& model) {
    std::string keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys += model.data(model.index(row), PresetListModel::key).toString().toStdString();
    return keys;
}

/// How many times the view is told that rows came, went or moved.
struct StructureCount {
    // The lambdas capture this without a context object, so the model must not signal after the
    // counter is gone. The tests declare the counter after the model, which destroys it first.
    explicit StructureCount(PresetListModel& model) {
        for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            QObject::connect(&model, signal, [this] { ++count; });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this] { ++count; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++count; });
    }
    int count = 0;
};

TEST(PresetListModel, ASmallChangeKeepsEachRowsIdentityInFewSteps) {
    struct Case {
        const char* why;
        std::string_view before;
        std::string_view after;
        int mostSteps;
    };
    for (const auto& [why, before, after, mostSteps] : {
             Case{"moved down two places", "abcdef", "acdbef", 1},
             Case{"moved up three places", "abcdef", "aebcdf", 1},
             Case{"the first moved to the end", "abcdefgh", "bcdefgha", 1},
             Case{"the last moved to the front", "abcdefgh", "habcdefg", 1},
             Case{"two swapped", "abcd", "acbd", 1},
             Case{"one added between", "abcd", "abxcd", 1},
             Case{"two added together", "abcd", "xyabcd", 1},
             Case{"two gone apart", "abcdef", "acdf", 2},
             Case{"one in place of another", "abcd", "abxd", 2},
             Case{"one moved while another came", "abcdef", "xbcdaef", 2},
         }) {
        SCOPED_TRACE(why);
        PresetListModel model;
        model.setRows(rowsOf(before));
        // Qt moves persistent indexes along with their rows and invalidates those whose rows are
        // removed. After "abcd" becomes "abxd", the index held for c must read -1 and the one for
        // d must still read 3.
        std::map<char, QPersistentModelIndex> held;
        for (int row = 0; row < model.rowCount(); ++row)
            held.emplace(before[static_cast<std::size_t>(row)], QPersistentModelIndex{model.index(row)});
        const StructureCount steps{model};
        model.setRows(rowsOf(after));

        EXPECT_EQ(keysOf(model), after);
        EXPECT_LE(steps.count, mostSteps);
        for (const auto& [key, index] : held) {
            const auto place = after.find(key);
            EXPECT_EQ(index.isValid() ? index.row() : -1, place == std::string_view::npos ? -1 : int(place)) << key;
            EXPECT_EQ(model.indexOf(QString{QChar{key}}), place == std::string_view::npos ? -1 : int(place)) << key;
        }
    }
}

TEST(PresetListModel, ASearchOfThousandsIsToldInAFewStepsAndAChangedMarkOnlyForItsRow) {
    constexpr int rowCount = 3000;
    std::vector<PresetRow> all;
    all.reserve(rowCount);
    for (int number = 0; number < rowCount; ++number)
        all.push_back({.key = QString::number(number),
                       .name = QString::number(number),
                       .shown = std::make_shared<const PresetRowMemo::Shown>(EqualizerPreset{}, 48'000)});
    PresetListModel model;
    model.setRows(all);

    // Every third row stays, as a search for a letter leaves them.
    std::vector<PresetRow> found;
    // Keeping rows 0, 3, 6 and so on leaves 1000 separate gaps of two rows. Told gap by gap, that
    // would be 1000 removals, which the limit of two signals rules out.
    for (std::size_t number = 0; number < all.size(); number += 3)
        found.push_back(all[number]);
    StructureCount steps{model};
    model.setRows(found);
    EXPECT_LE(steps.count, 2);
    ASSERT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.data(model.index(999), PresetListModel::key).toString(), "2997");
    EXPECT_EQ(model.indexOf("2997"), 999);
    EXPECT_EQ(model.indexOf("1"), -1);

    std::vector<std::pair<int, int>> told;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
        told.emplace_back(first.row(), last.row());
    });
    // The rows in found share their shown pointers with the ones already set, so the mark on row
    // 500 is the only difference between the two lists.
    found[500].isSelected = true;
    model.setRows(found);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{500, 500}}));
    EXPECT_TRUE(model.data(model.index(500), PresetListModel::isSelected).toBool());
}

}  // namespace
}  // namespace lq
