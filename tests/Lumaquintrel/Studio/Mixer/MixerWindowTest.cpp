#include "AppState/Equalizer/BuiltInPresets.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "support/Studio/StudioTest.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace lq {
namespace {

[[maybe_unused]] constexpr double toleranceDB = 0.1;

[[maybe_unused]] double decibels(double gain) {
    return 20 * std::log10(gain);
}

class Mixer : public StudioTest {
protected:
    Mixer() { host.setAccessibility({.reducesMotion = true}); }

    /// An installed app that plays its own tone, so that each is heard apart from the others.
    SimulatedApp& play(int number, const std::string& name, bool hasIcon = false) {
        const std::string key = "org.example.App" + std::to_string(number);
        DesktopEntry entry{.id = key, .name = name};
        if (hasIcon)
            entry.icon = iconFile(number).string();
        installedApps.push_back(entry);
        SimulatedApp& app = system.launch(key);
        app.play(toneOf(number));
        return app;
    }

    static Tone toneOf(int number) { return {.frequency = 300.0 + 110 * number, .amplitude = 0.05}; }

    /// A plain square in a colour of its own, standing for the icon that the app is installed with.
    std::filesystem::path iconFile(int number) {
        const auto path = home / ("icon" + std::to_string(number) + ".png");
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv((number * 47) % 360, 150, 220));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
        painter.end();
        image.save(QString::fromStdString(path.string()));
        return path;
    }

    void openMixer() {
        open(StudioPage::mixer);
        audio().selectPreset(BuiltInPresets::flatPresetID);
        advance(1s);
    }

    static QString key(int number) { return QStringLiteral("org.example.App%1").arg(number); }

    [[nodiscard]] bool isProbeArmed() { return audio().pipeline().mixerEnergySnapshot().isArmed; }
    [[nodiscard]] QString textOf(const QString& path) { return item(path).property("text").toString(); }
    [[nodiscard]] bool isShown(const QString& path) {
        const QQuickItem* found = find(path);
        return found && found->isVisible();
    }

    void chooseFromMenu(const QString& path, const QString& choice) {
        click(at(path), Qt::RightButton);
        ASSERT_TRUE(waitUntil([&] { return findText(choice) != nullptr; }));
        click(atText(choice));
        advance();
    }
};

TEST_F(Mixer, LooksFinishedWithNoAppThreeAndFifteenAtBothSizes) {
    host.setAccessibility({});
    const std::vector<std::string> names{"Music",   "Video Call", "Browser",  "Podcasts", "Game Launcher",
                                         "Radio",   "Notes",      "Terminal", "Mail",     "A Very Long Name Indeed",
                                         "Photos",  "Maps",       "Clock",    "Books",    "Recorder",
                                         "Weather", "Calendar"};
    openMixer();
    for (const int count : {0, 3, 15}) {
        for (int number = static_cast<int>(installedApps.size()); number < count + 2; ++number)
            play(number, names[static_cast<std::size_t>(number)], number % 3 != 2);
        for (int number = 0; number < count; ++number)
            if (!audio().appVolumes().apps.contains(key(number).toStdString()))
                audio().adjustApp(key(number).toStdString());
        if (count > 0) {
            audio().appVolumes().setGain(key(1).toStdString(), 0.42F);
            audio().applyAppVolume(key(1).toStdString());
            audio().appVolumes().setMuted(key(2).toStdString(), true);
            audio().applyAppVolume(key(2).toStdString());
        }
        for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
            resizeTo(size);
            advance(2s);
            screenshot(QStringLiteral("mixer-%1-%2").arg(count).arg(size.width()));
        }
    }
}

}  // namespace
}  // namespace lq
