#include "Lumaquintrel/Studio/Presets/List/PresetsListModel.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "support/EqualizerFixtures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <memory>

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

/// What a view shows of each row: every role as the model last told of it, read again only for the roles that a
/// change names (all of them where it names none), as Qt's views do.
class Mirror {
public:
    explicit Mirror(PresetsListModel& model) : model_(model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            shown_.insert(shown_.begin() + first, static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1,
                          {});
            for (int row = first; row <= last; ++row)
                read(row, {});
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            shown_.erase(shown_.begin() + first, shown_.begin() + last + 1);
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& top, const QModelIndex& bottom, const QList<int>& roles) {
                             for (int row = top.row(); row <= bottom.row(); ++row)
                                 read(row, roles);
                         });
    }

    /// Every role of every row that the view shows otherwise than the model has it.
    [[nodiscard]] std::vector<std::string> stale() const {
        std::vector<std::string> found;
        for (int row = 0; row < model_.rowCount(); ++row) {
            for (const int role : model_.roleNames().keys()) {
                if (!sameValue(role, shown_[static_cast<std::size_t>(row)].at(role), valueOf(row, role)))
                    found.push_back(fmt::format("row {} {}", row, model_.roleNames()[role].toStdString()));
            }
        }
        return found;
    }

private:
    [[nodiscard]] QVariant valueOf(int row, int role) const { return model_.data(model_.index(row), role); }
    static bool sameValue(int role, const QVariant& one, const QVariant& other) {
        if (role == PresetsListModel::curve)
            return one.value<PresetCurve>() == other.value<PresetCurve>();
        return one == other;
    }
    void read(int row, const QList<int>& roles) {
        for (const int role : roles.isEmpty() ? model_.roleNames().keys() : roles)
            shown_[static_cast<std::size_t>(row)][role] = valueOf(row, role);
    }

    PresetsListModel& model_;
    std::vector<std::map<int, QVariant>> shown_;
};

// A row that takes another's place is told only of what differs, and so what differs must all be told: the view
// would show the rest of the row before it otherwise.
TEST(PresetsListModel, ARowInThePlaceOfAnotherShowsAllOfItselfThoughOnlyWhatDiffersIsTold) {
    const AutoEqCatalog catalog = catalogOf({{"Sennheiser HD 650"}, {"Sennheiser HD 600", "RTINGS", "over-ear"}});
    const AutoEqBrand brand{
        .id = "sennheiser", .name = "Sennheiser", .profiles = {catalog.profiles.data()}, .modelCount = 1};
    const AutoEqBrand other{.id = "sony", .name = "Sony", .modelCount = 12};
    const auto preset = [](std::size_t number, std::string_view name) {
        return std::make_shared<const PresetRowMemo::Shown>(graphicPreset(number, name), 48000);
    };
    const auto warm = preset(1, "Warm");
    const auto vocal = preset(2, "Vocal");
    const auto rowOfPreset = [](const std::shared_ptr<const PresetRowMemo::Shown>& shown) {
        return PresetsListRow{.kind = PresetsRowKind::preset, .sharedKey = shown->preset().id, .shown = shown};
    };
    const auto correction = [&](std::size_t number, const AutoEqBrand* in, double rate) {
        return PresetsListRow{.kind = PresetsRowKind::correction,
                              .ownKey = fmt::format("{}p{}", in ? "in-brand:" : "", number),
                              .profile = &catalog.profiles[number],
                              .brand = in,
                              .sampleRate = rate};
    };
    const auto brandRow = [](const AutoEqBrand& of, bool isOpen) {
        return PresetsListRow{
            .kind = PresetsRowKind::brand, .ownKey = "brand:" + of.id, .text = of.name, .brand = &of, .isOpen = isOpen};
    };
    const auto text = [](PresetsRowKind kind, const std::string& words) {
        return PresetsListRow{.kind = kind, .ownKey = "text:" + words, .text = words};
    };
    PresetsListRow playing = rowOfPreset(vocal);
    playing.isPlaying = true;
    PresetsListRow chosen = correction(1, nullptr, 48000);
    chosen.isHighlighted = true;

    // Lists in which each place holds rows of the same kind and of others, as typing and erasing make them, and the
    // first again with one thing changed in a row that keeps its kind: a brand unfolded, a correction's rate, a
    // correction found in its brand.
    std::vector<PresetsListRow> unfolded = {rowOfPreset(warm),
                                            rowOfPreset(vocal),
                                            text(PresetsRowKind::divider, ""),
                                            text(PresetsRowKind::header, "Suggested"),
                                            correction(0, nullptr, 44100),
                                            brandRow(brand, true),
                                            brandRow(other, false)};
    std::vector<PresetsListRow> inBrand = unfolded;
    inBrand[4] = correction(0, &brand, 48000);
    inBrand[5] = brandRow(brand, false);
    const std::vector<std::vector<PresetsListRow>> lists{
        unfolded,
        inBrand,
        {rowOfPreset(warm), rowOfPreset(vocal), text(PresetsRowKind::divider, ""),
         text(PresetsRowKind::header, "Suggested"), correction(0, nullptr, 48000), brandRow(brand, false),
         brandRow(other, false)},
        {rowOfPreset(vocal), text(PresetsRowKind::header, "2 matches"), correction(1, nullptr, 48000),
         correction(0, nullptr, 44100), text(PresetsRowKind::credit, "Made with AutoEq"),
         text(PresetsRowKind::message, "Nothing")},
        {playing, rowOfPreset(warm), text(PresetsRowKind::divider, ""), text(PresetsRowKind::header, "Brands"),
         brandRow(brand, true), correction(0, &brand, 48000), brandRow(other, false)},
        {rowOfPreset(warm), chosen, brandRow(other, true), correction(0, nullptr, 48000), brandRow(brand, true),
         text(PresetsRowKind::header, "1 match")},
    };
    for (std::size_t from = 0; from < lists.size(); ++from) {
        for (std::size_t to = 0; to < lists.size(); ++to) {
            SCOPED_TRACE(fmt::format("list {} to list {}", from, to));
            PresetsListModel model;
            const Mirror view{model};
            model.setRows(std::vector{lists[from]});
            model.setRows(std::vector{lists[to]});
            EXPECT_THAT(view.stale(), testing::IsEmpty());
        }
    }

    // and a preset in the place of another is not told again what kind of row it is, nor how tall.
    PresetsListModel model;
    model.setRows({rowOfPreset(warm)});
    QList<int> told;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) { told = roles; });
    model.setRows({rowOfPreset(vocal)});
    EXPECT_THAT(told, testing::AllOf(testing::Contains(PresetsListModel::title),
                                     testing::Not(testing::Contains(PresetsListModel::isPreset)),
                                     testing::Not(testing::Contains(PresetsListModel::rowHeight))));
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
