#include "Lumaquintrel/Studio/Presets/List/PresetsListModel.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "support/EqualizerFixtures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace lq {
namespace {

std::vector<PresetsListRow> rowsOf(const std::string& keys) {
    std::vector<PresetsListRow> rows;
    for (const char key : keys)
        rows.push_back({.kind = PresetsRowKind::header, .ownKey = std::string{key}, .text = std::string{key}});
    return rows;
}

/// What the view hears of one change: rows removed and inserted as ranges, and rows changed in place.
struct Heard {
    std::vector<std::string> events;

    explicit Heard(PresetsListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            events.push_back("removed " + std::to_string(first) + "-" + std::to_string(last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            events.push_back("inserted " + std::to_string(first) + "-" + std::to_string(last));
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& top, const QModelIndex& bottom) {
                             events.push_back("changed " + std::to_string(top.row()) +
                                              (bottom.row() == top.row() ? "" : "-" + std::to_string(bottom.row())));
                         });
    }
};

TEST(PresetsListModel, TheViewHearsOnlyOfTheStretchThatDiffers) {
    const struct {
        std::string from;
        std::string to;
        std::vector<std::string> heard;
    } cases[] = {
        {"abcf", "abcdef", {"inserted 3-4"}},  // A brand unfolds: the rows around it stay.
        {"abcdef", "abcf", {"removed 3-4"}},   // and folds.
        // Rows that take others' places keep their delegates: a search that lists other rows builds none.
        {"abxyz", "abpq", {"changed 2-3", "removed 4-4"}},
        {"abxy", "abpqr", {"changed 2-3", "inserted 4-4"}},
        // Each stretch of changed rows is told at once, and a row that stays between two is not.
        {"axbyc", "apbqc", {"changed 1", "changed 3"}},
        {"", "abc", {"inserted 0-2"}},
        {"abc", "", {"removed 0-2"}},
        {"abc", "abc", {}},
    };
    for (const auto& [from, to, heard] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", from, to));
        PresetsListModel model;
        model.setRows(rowsOf(from));
        const Heard listening{model};
        model.setRows(rowsOf(to));
        EXPECT_EQ(listening.events, heard);
        EXPECT_EQ(model.rows(), rowsOf(to));
    }

    // A row that stays but reads otherwise is changed in place, before and after the stretch.
    PresetsListModel model;
    model.setRows(rowsOf("abcd"));
    auto next = rowsOf("abXcd");
    next[0].isHighlighted = true;
    next[4].isPlaying = true;
    const Heard listening{model};
    model.setRows(next);
    EXPECT_THAT(listening.events, testing::ElementsAre("changed 0", "inserted 2-2", "changed 4"));
    EXPECT_EQ(model.indexOf("X"), 2);
    EXPECT_EQ(model.indexOf("nowhere"), -1);
}

TEST(PresetsListModel, TheRowsOfEachKeystrokeAreMadeInTheStorageOfTheLast) {
    PresetsListModel model;
    std::vector<PresetsListRow> wanted = rowsOf("abcdef");
    const PresetsListRow* const storage = wanted.data();
    model.setRows(wanted);
    EXPECT_EQ(model.rows(), rowsOf("abcdef"));
    EXPECT_TRUE(wanted.empty());
    EXPECT_GE(wanted.capacity(), 6U);

    // The next search's rows, fewer, take the same storage again.
    for (const char key : std::string{"axyz"})
        wanted.push_back({.kind = PresetsRowKind::header, .ownKey = std::string{key}, .text = std::string{key}});
    EXPECT_EQ(wanted.data(), storage);
    model.setRows(wanted);
    EXPECT_EQ(model.rows(), rowsOf("axyz"));
    EXPECT_TRUE(wanted.empty());
}

TEST(PresetsListModel, AnotherChoiceTellsTheViewOfTheTwoRowsThatItMovesBetweenOnly) {
    PresetsListModel model;
    model.setRows(rowsOf("abcd"));
    model.mark("c", "");
    const Heard listening{model};
    model.mark("a", "");
    model.mark("a", "");
    EXPECT_THAT(listening.events, testing::ElementsAre("changed 0", "changed 2"));
    EXPECT_TRUE(model.rows()[0].isHighlighted);
    EXPECT_FALSE(model.rows()[2].isHighlighted);
}

// Curves already drawn are kept, so the one that a row shows must still be its own, for its rate and its catalog.
TEST(PresetsListModel, ACorrectionShowsTheCurveOfItsRateAndCatalog) {
    AutoEqCatalog first = catalogOf({{"HD 650"}, {"HD 600"}});
    AutoEqCatalog second = catalogOf({{"HD 650"}});
    second.profiles[0].parametricFilters[0].gainDb += 6;
    const auto shown = [](PresetsListModel& model, const AutoEqCatalogProfile& profile, double rate) {
        model.setRows({{.kind = PresetsRowKind::correction, .ownKey = "c", .profile = &profile, .sampleRate = rate}});
        return model.data(model.index(0), PresetsListModel::curve).value<PresetCurve>();
    };
    const auto expected = [](const AutoEqCatalogProfile& profile, double rate) {
        return StudioCurves::of(profile.parametricPreset(), rate);
    };
    ASSERT_NE(expected(first.profiles[0], 48000), expected(first.profiles[0], 8000));
    ASSERT_NE(expected(first.profiles[0], 48000), expected(second.profiles[0], 48000));

    PresetsListModel model;
    for (const double rate : {48000.0, 8000.0, 48000.0}) {
        EXPECT_EQ(shown(model, first.profiles[0], rate), expected(first.profiles[0], rate)) << rate;
        EXPECT_EQ(shown(model, first.profiles[1], rate), expected(first.profiles[1], rate)) << rate;
    }
    // A catalog loaded anew may put its profiles where the last one's were.
    model.setRows({});
    model.forgetCurves();
    first.profiles[0].parametricFilters = second.profiles[0].parametricFilters;
    EXPECT_EQ(shown(model, first.profiles[0], 48000), expected(second.profiles[0], 48000));
}

}  // namespace
}  // namespace lq
