#pragma once

#include "Lumaquintrel/Studio/Presets/Page/PresetsPagePresenter.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

namespace lq {

/// The Presets page over Flat, which plays, and Boost, a preset of the user's that lifts 1 kHz by 6 dB; music at
/// 1 kHz plays on the speakers.
class PreviewFixture : public StudioTest {
protected:
    PreviewFixture() {
        boost_.autoGainComp = false;
        boost_.preampDb = 0;
        boost_.bands = BuiltInPresets::graphicBands(std::vector<float>{0, 0, 0, 0, 0, 6, 0, 0, 0, 0});
        storeState(stateWith({boost_}));
        player.play(tone);
    }

    void openPage() {
        open(StudioPage::presets);
        audio().curve().selectPreset(BuiltInPresets::flatPresetID);
        settle();
    }

    /// Clicks the row of a preset, or of a correction found by searching for the one word of its model.
    void choose(const std::string& key, const QString& search = {}) {
        page().setQuery(search);
        settle();
        const bool isCorrection = key.starts_with("autoeq:");
        click(QString::fromStdString((isCorrection ? "correction:" : "preset:") + key + "/auditionRow"));
        settle();
    }

    [[nodiscard]] PresetsPagePresenter& page() const {
        auto* page = item("presetsPage").findChild<PresetsPagePresenter*>();
        if (!page)
            throw std::logic_error{"The Presets page has no presenter."};
        return *page;
    }

    [[nodiscard]] QString text(const QString& path) const { return item(path).property("text").toString(); }

    [[nodiscard]] double heard() { return heardDB(speakers); }

    const EqualizerPreset& boost() const { return boost_; }

    EqualizerPreset boost_ = graphicPreset(1, "Boost");
};

}  // namespace lq
