#include "AppState/Preferences/AppVolumePreferenceStore.h"
#include "Platform/Text/OutsideName.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"
#include "support/Window/VisibleItems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <nlohmann/json.hpp>

namespace lq {
namespace {

/// Names as an earlier version, or a hand, could have left them in the settings, each with what the window shows.
struct Hostile {
    std::string stored;
    QString shown;
};

const QString longShown = QString{"ж"}.repeated(static_cast<int>(longestOutsideName));
const std::vector<Hostile> hostile{
    {"evil\nname", "evil name"},
    {"Live \u202Etxt.exe", "Live txt.exe"},
    {std::string("Bass\0Boost", 10), "BassBoost"},
    {"\u200F\u202E\u200F", "Unknown"},
    {[] {
         std::string name;
         for (int letter = 0; letter < 100'000; ++letter)
             name += "ж";
         return name;
     }(),
     longShown},
};

/// Every text that the window lays out, in labels and in fields.
std::vector<QString> laidOutTexts(const QQuickWindow& window) {
    std::vector<QString> texts;
    for (const QQuickItem* item : visibleItems(window)) {
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput"))
            texts.push_back(item->property("text").toString());
    }
    return texts;
}

/// What of a text would not read as one line drawn in order.
bool holdsControls(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) {
        const char16_t value = c.unicode();
        return value < 0x20 || (value >= 0x7F && value <= 0x9F) || value == 0x202E;
    });
}

/// The most letters of the long name that one text lays out: what makes a long name cost at the window's start.
qsizetype longestRunOfTheLongName(const std::vector<QString>& texts) {
    qsizetype longest = 0;
    for (const QString& text : texts) {
        qsizetype run = 0;
        for (const QChar c : text) {
            run = c == QChar{0x0436} ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

class OutsideNames : public StudioTest {
protected:
    OutsideNames() {
        host.setAccessibility({.reducesMotion = true});
        std::vector<EqualizerPreset> presets;
        EqualizerState state = stateWith({});
        for (std::size_t number = 0; number < hostile.size(); ++number) {
            state.presets.push_back(graphicPreset(number + 1, hostile[number].stored));
            // Outputs that are away, remembered by the name the settings keep.
            state.deviceProfiles.push_back({.deviceUID = "away" + std::to_string(number),
                                            .deviceName = hostile[number].stored,
                                            .presetId = testID(number + 1),
                                            .lastSeen = WallTime{}});
        }
        state.activePresetId = testID(1);
        storeState(state);

        // Apps that have quit, known by their keys alone; one of them with a volume out of range.
        nlohmann::json volumes{{"everythingElse", {{"gain", 1}, {"isMuted", false}}},
                               {"apps", nlohmann::json::object()},
                               {"recencyOrder", nlohmann::json::array()}};
        for (const Hostile& name : hostile) {
            volumes["apps"][name.stored] = {{"gain", 0.5}, {"isMuted", false}};
            volumes["recencyOrder"].push_back(name.stored);
        }
        volumes["apps"]["Out\nof range"] = {{"gain", 5}, {"isMuted", false}};
        preferences.setData(AppVolumePreferenceStore::key, volumes.dump());
    }

    /// Each of the names shows as it should, and nothing that the page lays out holds a control or the long name
    /// whole.
    void expectEveryNameShownClean(const char* where, std::initializer_list<QString> alsoShown = {}) {
        SCOPED_TRACE(where);
        const std::vector<QString> texts = laidOutTexts(window());
        for (const QString& text : texts)
            EXPECT_FALSE(holdsControls(text)) << text.toStdString();
        const auto isShown = [&](const QString& wanted) {
            return std::ranges::any_of(texts, [&](const QString& text) { return text.contains(wanted); });
        };
        for (const Hostile& name : hostile)
            EXPECT_TRUE(isShown(name.shown)) << name.shown.toStdString();
        for (const QString& wanted : alsoShown)
            EXPECT_TRUE(isShown(wanted)) << wanted.toStdString();
        EXPECT_EQ(longestRunOfTheLongName(texts), longestOutsideName);
    }
};

TEST_F(OutsideNames, ThePresetListsShowEachStoredNameCleanAndNeverBlank) {
    open();
    expectEveryNameShownClean("equalizer");
    navigation().requestPage(StudioPage::presets);
    advance(1s);
    expectEveryNameShownClean("presets");
    click(QString::fromStdString("preset:" + testID(2)) + "/auditionRow");
    advance(1s);
    EXPECT_EQ(item("previewTitle").property("text"), "Live txt.exe");
    EXPECT_EQ(item("previewStatusText").property("text"), "On Live txt.exe");
    click("presetsSearch");
    type("name");
    advance();
    EXPECT_TRUE(findText("evil name"));

    // Showing them rewrote none.
    settle();
    const std::vector<std::string> stored = namesOf(storedState().presets);
    for (const Hostile& name : hostile)
        EXPECT_EQ(std::ranges::count(stored, name.stored), 1);
}

TEST_F(OutsideNames, BothPresetSearchesFindANameByWhatItsRowShows) {
    // The override, the NUL and the marks that the stored names hold beside what they show.
    const struct {
        const char* query;
        std::size_t number;
    } cases[] = {{"live txt", 2}, {"bassboost", 3}, {"unknown", 4}};
    const auto expectFound = [&](const char* field, const char* row) {
        for (const auto& [query, number] : cases) {
            SCOPED_TRACE(query);
            click(field);
            type(query);
            advance();
            for (std::size_t listed = 1; listed <= hostile.size(); ++listed) {
                const QString path = QString::fromStdString("preset:" + testID(listed)) + row;
                EXPECT_EQ(find(path) != nullptr, listed == number) << path.toStdString();
            }
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Backspace);
            advance();
        }
    };
    open();
    expectFound("presetSearch", "/presetRow");
    navigation().requestPage(StudioPage::presets);
    advance(1s);
    expectFound("presetsSearch", "/auditionRow");
}

TEST_F(OutsideNames, TheDevicesPageAndTheMixerShowEachStoredNameClean) {
    open();
    navigation().requestPage(StudioPage::devices);
    advance(1s);
    expectEveryNameShownClean("devices");
    navigation().requestPage(StudioPage::mixer);
    advance(2s);
    expectEveryNameShownClean("mixer", {"reset: Out of range"});
}

TEST_F(OutsideNames, SheetsAndSentencesQuoteTheNameAsTheListShowsIt) {
    open();
    QQuickItem& sheets = layOver(R"(Item {
        function rename(id) { renaming.openFor(id) }
        function askToDelete(id) { model.askToDelete(id) }
        StudioRenamePresetSheet { id: renaming }
        StudioPresetActionModel { id: model }
        StudioPresetActions { actions: model }
    })");
    QMetaObject::invokeMethod(&sheets, "rename", Q_ARG(QVariant, QString::fromStdString(testID(1))));
    settle();
    EXPECT_EQ(item("presetName").property("text"), "evil name");
    key(Qt::Key_Escape);
    settle();
    QMetaObject::invokeMethod(&sheets, "askToDelete", Q_ARG(QVariant, QString::fromStdString(testID(2))));
    settle();
    EXPECT_EQ(item("deleteMessage").property("text"), "Any output assigned to Live txt.exe will use Flat instead.");
    key(Qt::Key_Escape);
    settle();

    // The chassis' preview of the outputs names the preset that each would play.
    moveTo(at("outputName"));
    ASSERT_TRUE(waitUntil([&] { return find("devicePreview") != nullptr; }));
    EXPECT_TRUE(findText("evil name"));
    const std::vector<QString> texts = laidOutTexts(window());
    EXPECT_TRUE(std::ranges::none_of(texts, holdsControls));
}

}  // namespace
}  // namespace lq
