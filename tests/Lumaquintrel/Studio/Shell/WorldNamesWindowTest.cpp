/*
 * Puts long and multi-script names wherever the studio shows one, then checks that no page draws
 * two labels over each other at either of two window sizes. The fixture's constructor plants the
 * names in devices, presets, the headphone catalogue and running apps; `openAll` then opens the
 * studio and gives apps and outputs their settings. For each page the test compares the visible
 * ink of the labels pair by pair, so the empty part of a wide label does not count as an overlap.
 */
#include "AppState/Catalog/AutoEqCatalog.h"
#include "Platform/Storage/Files.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"
#include "support/Window/VisibleItems.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <numbers>

namespace lq {
namespace {

/// Names as users and makers give them: in several scripts, one of them right to left, and one of 60 characters.
const std::vector<std::string> names{
    "Studio monitors on the shelf behind the desk, left and right",
    "Беспроводные наушники",
    "Ηχεία σαλονιού",
    "客厅的扬声器",
    "سماعات غرفة المعيشة",
    "רמקולים בסלון",
};

/// Where a label's letters are, in the window: as much of it as the text needs, placed as it is aligned.
QRectF inkOf(const QQuickItem& label) {
    // Capped at the label's own size: in a label 100 wide, text that needs 60 has ink 60 wide, and
    // text that needs 140 has ink 100 wide.
    const QSizeF ink{std::min(label.width(), label.property("contentWidth").toDouble()),
                     std::min(label.height(), label.property("contentHeight").toDouble())};
    // The effective alignment includes layout mirroring, which the plain `horizontalAlignment`
    // property leaves out.
    const int horizontal = label.property("effectiveHorizontalAlignment").toInt();
    const int vertical = label.property("verticalAlignment").toInt();
    // With a width of 100 and ink of 60, x is 40 when right-aligned, 20 when centred and 0
    // otherwise.
    const double x = horizontal == Qt::AlignRight     ? label.width() - ink.width()
                     : horizontal == Qt::AlignHCenter ? (label.width() - ink.width()) / 2
                                                      : 0;
    const double y = vertical == Qt::AlignBottom    ? label.height() - ink.height()
                     : vertical == Qt::AlignVCenter ? (label.height() - ink.height()) / 2
                                                    : 0;
    // Scene coordinates let labels with different parents be compared.
    return label.mapRectToScene(QRectF{{x, y}, ink});
}

/// What of a label can be seen: within each item that clips it, and within the window. Empty for one that does not
/// show.
QRectF shownPart(const QQuickItem& label) {
    double opacity = 1;
    QRectF shown = inkOf(label);
    // Starts at the label itself, so its own visibility and opacity count as well as those of its
    // ancestors.
    for (const QQuickItem* item = &label; item; item = item->parentItem()) {
        if (!item->isVisible())
            return {};
        // Opacities multiply down the tree: 0.2 inside 0.2 gives 0.04, which falls under the limit
        // below and counts as not shown.
        opacity *= item->opacity();
        // The label's own clip is skipped because `inkOf` already keeps the ink within its bounds.
        if (item != &label && item->clip())
            shown &= item->mapRectToScene(QRectF{0, 0, item->width(), item->height()});
    }
    if (opacity < 0.05)
        return {};
    return shown & QRectF{QPointF{}, label.window()->size()};
}

/// Every two labels that are drawn over each other, by their texts.
std::vector<std::string> overlappingLabels(const QQuickWindow& window) {
    std::vector<std::pair<QString, QRectF>> labels;
    for (const QQuickItem* item : visibleItems(window)) {
        const QString text = item->property("text").toString();
        // Blank texts are left out, since they draw nothing that could cover another label.
        if (!item->inherits("QQuickText") || text.trimmed().isEmpty())
            continue;
        if (const QRectF shown = shownPart(*item); !shown.isEmpty())
            labels.emplace_back(text, shown);
    }
    std::vector<std::string> overlaps;
    for (std::size_t first = 0; first < labels.size(); ++first) {
        // Starting after `first` takes each pair once and keeps a label from being compared with
        // itself.
        for (std::size_t second = first + 1; second < labels.size(); ++second) {
            const QRectF both = labels[first].second & labels[second].second;
            // Both sides must exceed 1, so labels that merely touch or share a rounded edge pass:
            // an intersection of 40 by 1 is ignored, one of 40 by 2 is reported.
            if (both.width() > 1 && both.height() > 1)
                overlaps.push_back(labels[first].first.toStdString() + " | " + labels[second].first.toStdString());
        }
    }
    return overlaps;
}

class WorldNames : public StudioTest {
protected:
    WorldNames() {
        host.setAccessibility({});
        // The first two names go to devices the fixture already has; the other four become
        // additional USB outputs, "output2" to "output5".
        speakers.change([](DeviceDescription& device) { device.name = names[0]; });
        headphones.change([](DeviceDescription& device) { device.name = names[1]; });
        for (std::size_t number = 2; number < names.size(); ++number) {
            DeviceDescription device = sampleDevices::headphones;
            device.uid = "output" + std::to_string(number);
            device.name = names[number];
            device.transportType = transport::usb;
            system.plugIn(device);
        }

        std::vector<EqualizerPreset> presets;
        // From here on `headphones` means this list and hides the device of the same name that was
        // renamed above.
        std::vector<Headphone> headphones;
        for (std::size_t number = 0; number < names.size(); ++number) {
            // Preset numbers start at 1, so the name at index 0 belongs to preset 1; `openAll`
            // counts the same way with `testID`.
            presets.push_back(graphicPreset(number + 1, names[number]));
            headphones.push_back({.model = names[number]});
        }
        storeState(stateWith(presets));
        std::filesystem::create_directories(home / "Resources");
        // Must be written before `openAll`, which waits for the catalogue to load.
        writeFileAtomically(home / "Resources" / std::string{AutoEqCatalog::resourceFileName},
                            catalogOf(headphones).encode());

        player.play(music());
        for (std::size_t number = 0; number < names.size(); ++number) {
            const std::string key = "org.example.App" + std::to_string(number);
            installedApps.push_back({.id = key, .name = names[number]});
            // Gives every app its own pitch, from 300 Hz for the first to 850 Hz for the sixth.
            system.launch(key).play(Tone{.frequency = 300.0 + 110 * static_cast<double>(number), .amplitude = 0.04});
        }
    }

    /// A bass line that swells, so that the meters and the spectrum move.
    static Sound music() {
        return Sound{[](double seconds, int) {
            // Swings between 0.2 and 1.0, so the sound never falls silent; with partials of 0.3
            // and 0.12 the peak stays within 0.42.
            const double swell = 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 0.7 * seconds);
            return static_cast<float>(swell * (0.3 * std::sin(2 * std::numbers::pi * 82 * seconds) +
                                               0.12 * std::sin(2 * std::numbers::pi * 330 * seconds)));
        }};
    }

    void openAll() {
        open();
        // An error ends the wait too, so a catalogue that cannot be read does not hold it up until
        // the time runs out.
        EXPECT_TRUE(waitUntil([&] {
            advance();
            return autoEqCatalog.catalog() || autoEqCatalog.errorMessage();
        }));
        for (std::size_t number = 0; number < names.size(); ++number)
            audio().mixer().adjustApp("org.example.App" + std::to_string(number));
        audio().curve().selectPreset(testID(1));
        // Output and preset share a name: "output2" carries `names[2]` and gets preset 3, which
        // carries it too.
        for (std::size_t number = 2; number < names.size(); ++number)
            audio().curve().setPresetForOutput(testID(number + 1), "output" + std::to_string(number));
        advance(2s);
    }
};

TEST_F(WorldNames, NoPageDrawsOneLabelOverAnotherAtEitherSize) {
    openAll();
    // One window serves both sizes, so whatever the first pass leaves behind is still there in the
    // second.
    for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
        resizeTo(size);
        const auto look = [&](const QString& name) {
            EXPECT_THAT(overlappingLabels(window()), testing::IsEmpty())
                << name.toStdString() << " at " << size.width();
            screenshot(QStringLiteral("names-%1-%2").arg(name).arg(size.width()));
        };
        for (const StudioPage page : {StudioPage::equalizer, StudioPage::mixer, StudioPage::devices,
                                      StudioPage::presets, StudioPage::settings}) {
            navigation().requestPage(page);
            advance(2s);
            // The page's value serves as the index into its table of names, which needs the
            // enumerators to count up from 0 in the table's order.
            look(QString{rawValues(page)[static_cast<std::size_t>(page)]}.toLower());
        }
        navigation().requestPage(StudioPage::presets);
        advance();
        click("presetsSearch");
        // This word is part of `names[1]`, so the search has a name in Cyrillic to find.
        type(u"наушники"_qs);
        advance();
        click("correction:autoeq:p1/auditionRow");
        advance(1s);
        look("presets-search");
        // Clears the search so that the pass at the second size starts with an unfiltered presets
        // page.
        click("presetsSearch/clearSearch");
    }
}

}  // namespace
}  // namespace lq
