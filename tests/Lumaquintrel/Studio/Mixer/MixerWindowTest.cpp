/*
 * Drives the Mixer page of an open Studio with clicks, drags and keys, and holds what the page
 * shows against the mixer's state and against what the simulated outputs play. Apps started by
 * play() sound tones of different frequencies, so heardDB can pick one app out of the mix. Sound,
 * meters and refreshes move on with advance(), while menus, fades and window exposure are awaited
 * with waitUntil. The tests on sleeping meters depend on their order of steps: silence, a pause
 * long enough for everything to rest, a count of turns, and then sound again.
 */
#include "AppState/Equalizer/BuiltInPresets.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/Mixer/AppRoutes.h"
#include "Lumaquintrel/Studio/Mixer/MixerPagePresenter.h"
#include "Lumaquintrel/Studio/Mixer/StudioMixerBars.h"
#include "support/Studio/StudioTest.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace lq {
namespace {

// 0.1 dB is about 1.2% of amplitude. Hearing therefore tells 97% (-0.26 dB) from 100%, but not
// from 98%, so the percent text is what pins an exact step.
constexpr double toleranceDB = 0.1;

// A volume of 0.75 gives -2.5 dB and 0.5 gives -6.0 dB. Zero would give minus infinity, so the
// tests compare a muted app with -80 dB instead.
double decibels(double gain) {
    return 20 * std::log10(gain);
}

/// Hands each IOProc the sound of several of the simulator's cycles in one call, as a server with a long quantum does.
/// What the call plays is heard in the last of them.
class LongCycles {
public:
    explicit LongCycles(int cyclesInOne) : cyclesInOne_(cyclesInOne) {}

    // With 17 cycles in one, the first sixteen calls only store their input and return without
    // touching the output. The seventeenth runs the proc once over all the stored input, with
    // output buffers seventeen times as long, and hands back the end of what it played.
    void operator()(const IOProc& proc, IOCycle cycle) {
        // One object may serve several procs, and their sound must not mix, so each gathers under
        // its own address. That address has to stay the same from cycle to cycle.
        Gathered& gathered = gathered_[&proc];
        // A new batch starts after a finished one, or when the number of input streams changes,
        // which throws away what was gathered so far. The sample time is that of the batch's first
        // cycle, because the joined input begins there.
        if (gathered.cycles == 0 || gathered.inputs.size() != cycle.input.size())
            gathered = {.sampleTime = cycle.sampleTime, .inputs = std::vector<std::vector<float>>(cycle.input.size())};
        for (std::size_t stream = 0; stream < cycle.input.size(); ++stream)
            gathered.inputs[stream].insert(gathered.inputs[stream].end(), cycle.input[stream].samples.begin(),
                                           cycle.input[stream].samples.end());
        if (++gathered.cycles < cyclesInOne_)
            return;

        std::vector<AudioBuffer> input;
        for (std::size_t stream = 0; stream < cycle.input.size(); ++stream)
            input.push_back({cycle.input[stream].channelCount, gathered.inputs[stream]});
        // This owns the samples that the spans in output point into. Growing the outer vector
        // moves the inner ones, and a moved vector keeps its heap storage, so spans taken earlier
        // stay valid.
        std::vector<std::vector<float>> played;
        std::vector<AudioBuffer> output;
        for (const AudioBuffer& buffer : cycle.output) {
            output.push_back({buffer.channelCount});
            // A buffer without data is passed on without samples, so the proc still sees that the
            // stream has none. The copy back skips it too.
            if (buffer.hasData())
                output.back().samples = played.emplace_back(buffer.samples.size() * cyclesInOne_, 0.0F);
        }
        proc({.input = input, .output = output, .sampleTime = gathered.sampleTime});
        for (std::size_t stream = 0; stream < cycle.output.size(); ++stream) {
            const std::span<float> tail = cycle.output[stream].samples;
            // The simulator's buffer has room for one cycle, so only the last tail.size() samples
            // of the long buffer fit, and the earlier ones are dropped.
            if (cycle.output[stream].hasData())
                std::ranges::copy(output[stream].samples.last(tail.size()), tail.begin());
        }
        // Zero marks the batch as finished. The old samples stay until the next cycle of this proc
        // replaces them.
        gathered.cycles = 0;
    }

private:
    struct Gathered {
        std::optional<double> sampleTime;
        std::vector<std::vector<float>> inputs;
        int cycles = 0;
    };

    int cyclesInOne_;
    std::map<const IOProc*, Gathered> gathered_;
};

class Mixer : public StudioTest {
protected:
    // Set before a test opens the Studio. The test that takes the finished pictures puts the
    // default settings back.
    Mixer() { host.setAccessibility({.reducesMotion = true}); }

    /// An installed app that plays its own tone, so that each is heard apart from the others.
    SimulatedApp& play(int number, const std::string& name, bool hasIcon = false) {
        // The same id names the desktop entry and the launched app, and appKey() builds it again
        // for item paths such as "pool:org.example.App3". All three must agree, or the page's
        // items are not found.
        const std::string key = "org.example.App" + std::to_string(number);
        DesktopEntry entry{.id = key, .name = name};
        if (hasIcon)
            entry.icon = iconFile(number).string();
        installedApps.push_back(entry);
        SimulatedApp& app = system.launch(key);
        app.play(toneOf(number));
        return app;
    }

    // App 0 plays 300 Hz, App 1 410 Hz and App 15 1950 Hz. At an amplitude of 0.05, sixteen of
    // them at once add up to 0.8 at most, which stays below full scale.
    static Tone toneOf(int number) { return {.frequency = 300.0 + 110 * number, .amplitude = 0.05}; }

    /// A plain square in a colour of its own, standing for the icon that the app is installed with.
    std::filesystem::path iconFile(int number) {
        auto path = home / ("icon" + std::to_string(number) + ".png");
        QImage image(64, 64, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, and the rounded square leaves the corners uncovered,
        // so they have to be cleared first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hue moves on by 47 degrees for each app: 0, 47, 94, and 16 for App 8 after wrapping
        // round. As 47 and 360 share no factor, no hue returns within 360 apps.
        painter.setBrush(QColor::fromHsv((number * 47) % 360, 150, 220));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
        // The painter has to finish before the image is saved, as it is still active on it until
        // then.
        painter.end();
        image.save(QString::fromStdString(path.string()));
        return path;
    }

    // The flat preset keeps the equalizer from changing the tones, so an app at full volume is
    // heard at 0 dB and any other level comes from the mixer alone.
    void openMixer() {
        open(StudioPage::mixer);
        audio().curve().selectPreset(BuiltInPresets::flatPresetID);
        advance(1s);
    }

    static QString appKey(int number) { return QStringLiteral("org.example.App%1").arg(number); }

    [[nodiscard]] bool isProbeArmed() { return audio().pipeline().mixerEnergySnapshot().isArmed; }
    // Needs the Mixer page to be there, since the presenter is looked up below it. The test that
    // leaves the page and returns calls this again instead of keeping the reference.
    [[nodiscard]] const MixerMeters& meters() { return *item("mixerPage").findChild<MixerPagePresenter*>()->meters(); }
    /// The main thread's turns while the clock moves on by `duration`.
    [[nodiscard]] std::uint64_t turnsIn(Duration duration) {
        const std::uint64_t before = scheduler.turnCount();
        advance(duration);
        return scheduler.turnCount() - before;
    }
    [[nodiscard]] QString textOf(const QString& path) { return item(path).property("text").toString(); }
    // An item that does not exist and one that exists but is invisible both give false. Where a
    // test needs the item to be gone, it asks find() itself.
    [[nodiscard]] bool isShown(const QString& path) {
        const QQuickItem* found = find(path);
        return found != nullptr && found->isVisible();
    }

    /// The brightest channel of any pixel in that part of the window: text is near white, a module's face near black.
    [[nodiscard]] int brightestIn(const QRectF& area) const {
        // The grab is in device pixels while the area is in points. At a ratio of 2, an area of 20
        // × 5 at (10, 10) becomes 40 × 10 at (20, 20). Cutting it to the image keeps pixelColor
        // within bounds, and an area wholly outside gives 0.
        const QImage image = window().grabWindow();
        const double ratio = window().effectiveDevicePixelRatio();
        const QRect pixels = QRectF{area.topLeft() * ratio, area.size() * ratio}.toAlignedRect() & image.rect();
        int brightest = 0;
        // QRect's bottom and right are the last row and column inside it, hence the comparisons
        // with <=.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor color = image.pixelColor(x, y);
                brightest = std::max({brightest, color.red(), color.green(), color.blue()});
            }
        return brightest;
    }

    void chooseFromMenu(const QString& path, const QString& choice) {
        click(at(path), Qt::RightButton);
        // A failed ASSERT returns from this helper only. The calling test goes on, with the
        // failure recorded and nothing chosen.
        ASSERT_TRUE(waitUntil([&] { return findText(choice) != nullptr; }));
        click(atText(choice));
        advance();
    }
};

TEST_F(Mixer, TheSixteenthAppIsRefusedWithItsSentenceAndTheCountSaysTheMixerIsFull) {
    // One app more than the mixer has places for, so App 15 is left in the pool when the others
    // have their modules.
    for (int number = 0; number < 16; ++number)
        play(number, "App " + std::to_string(number));
    // The screen has to be large enough before the window is resized to 1400 × 1200.
    screenArea = {0, 0, 1920, 1200};
    openMixer();
    resizeTo({1400, 1200});
    advance(1s);
    for (int number = 0; number < 15; ++number) {
        click("pool:" + appKey(number));
        advance(1s);
        ASSERT_TRUE(find("module:" + appKey(number))) << number;
    }
    EXPECT_EQ(textOf("mixerCount"), "15 of 15 with own volume");
    EXPECT_EQ(item("pool:" + appKey(15)).property("help").toString(),
              "The mixer is full. Move an app to Other apps first.");
    const QString limitLine = "The mixer is full. Move an app to Other apps to adjust another.";
    EXPECT_TRUE(findText(limitLine));

    // The refusal must change nothing but the messages: no module appears and the count stays at
    // fifteen. The notice has to go again once a place is free and the same click succeeds.
    click("pool:" + appKey(15));
    advance();
    ASSERT_TRUE(isShown("mixerMessages"));
    EXPECT_TRUE(findText("Can't adjust App 15 on its own: 15 apps already have their own volume. Move one to Other "
                         "apps first."));
    EXPECT_FALSE(findText(limitLine)) << "a notice takes the limit line's place";
    EXPECT_FALSE(find("module:" + appKey(15)));
    EXPECT_EQ(audio().mixer().adjustedAppCount(), 15);

    // Its own volume given back, one place is free again.
    click(at("module:" + appKey(0)), Qt::RightButton);
    ASSERT_TRUE(waitUntil([&] { return findText("Move to Other apps") != nullptr; }));
    click(atText("Move to Other apps"));
    advance(1s);
    EXPECT_EQ(textOf("mixerCount"), "14 of 15 with own volume");
    click("pool:" + appKey(15));
    advance(1s);
    EXPECT_TRUE(find("module:" + appKey(15)));
    EXPECT_FALSE(audio().mixer().mixerNoticeMessage());
}

TEST_F(Mixer, ResetAllAsksFirstAndThenPlaysEveryAppAtTheSharedFullVolume) {
    play(0, "Music");
    play(1, "Radio");
    openMixer();
    EXPECT_FALSE(isShown("resetAll")) << "nothing to reset";
    click("pool:" + appKey(0));
    click("pool:" + appKey(1));
    advance(1s);
    // Down by a quarter of the module's height: 75%.
    const QQuickItem& module = item("module:" + appKey(1));
    // The drag counts by its distance and not by where it starts: from the middle down to three
    // quarters of the height takes 25 points off the 100% the app began with.
    drag(at("module:" + appKey(1), 0.5, 0.5), module.mapToScene({module.width() / 2, module.height() * 0.75}));
    advance(1s);
    EXPECT_EQ(textOf("module:" + appKey(1) + "/percent"), "75%");
    EXPECT_NEAR(heardDB(speakers, toneOf(1)), decibels(0.75), toleranceDB);
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), 0, toleranceDB);
    EXPECT_EQ(textOf("mixerCount"), "2 of 15 with own volume");
    // A route is state apart from the volumes. With both in place, the reset has to clear the
    // volume of one app and the route of the other.
    audio().mixer().routes().begin(appKey(0).toStdString(), {headphones.uid(), headphones.name()});
    advance(1s);
    EXPECT_EQ(textOf("module:" + appKey(0) + "/status"), QString::fromStdString(headphones.name()) + " · No EQ");

    // The first click only asks. After cancelling, both apps must still have their own volume, and
    // it takes a second click followed by the confirmation to clear them.
    click("resetAll");
    ASSERT_TRUE(isShown("cancelReset"));
    EXPECT_TRUE(findText("Move every app to Other apps at 100%?"));
    click("cancelReset");
    EXPECT_TRUE(isShown("resetAll"));
    EXPECT_EQ(audio().mixer().appVolumes().apps.size(), 2);

    click("resetAll");
    click("confirmReset");
    advance(1s);
    EXPECT_TRUE(audio().mixer().appVolumes().isDefault());
    EXPECT_TRUE(audio().mixer().appRoutes().empty());
    EXPECT_FALSE(isShown("resetAll"));
    EXPECT_FALSE(isShown("confirmReset"));
    EXPECT_FALSE(find("module:" + appKey(1)));
    EXPECT_TRUE(find("pool:" + appKey(1)));
    EXPECT_EQ(textOf("ghostTitle"), "No app has its own volume yet");
    EXPECT_NEAR(heardDB(speakers, toneOf(1)), 0, toleranceDB);
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), 0, toleranceDB);
}

TEST_F(Mixer, TheConfirmationClosesWhenThePageGoesOrTheVolumesReturnToTheirDefault) {
    play(0, "Music");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    // Leaves the question open on purpose. Coming back to the page must show the plain button
    // again and not the question.
    click("resetAll");
    navigation().requestPage(StudioPage::equalizer);
    advance();
    navigation().requestPage(StudioPage::mixer);
    advance(1s);
    EXPECT_TRUE(isShown("resetAll"));

    click("resetAll");
    // This was the only app with a volume of its own, so moving it back leaves nothing to reset
    // while the question is open. Both the question and the button then have to go.
    audio().mixer().moveAppToOtherApps(appKey(0).toStdString());
    advance(1s);
    EXPECT_FALSE(navigation().isConfirmingMixerReset());
    EXPECT_FALSE(isShown("resetAll"));
}

TEST_F(Mixer, AHiddenAppFoldsAwayAndComesBackAndStaysHiddenInTheNextRun) {
    play(0, "Music");
    play(1, "Radio");
    openMixer();
    chooseFromMenu("pool:" + appKey(1), "Hide");
    EXPECT_FALSE(find("pool:" + appKey(1)));
    ASSERT_TRUE(isShown("hiddenFold"));
    EXPECT_EQ(accessible("hiddenFold").text(QAccessible::Name), "1 hidden app");
    EXPECT_FALSE(find("hidden:" + appKey(1))) << "folded";
    EXPECT_NEAR(heardDB(speakers, toneOf(1)), 0, toleranceDB) << "a hidden app still plays";

    settle();
    quit();
    // The Studio opens anew after quit(). The app must still be missing from the pool, and the
    // fold starts closed, so it takes a click to show the row.
    openMixer();
    EXPECT_FALSE(find("pool:" + appKey(1)));
    click("hiddenFold");
    ASSERT_TRUE(find("hidden:" + appKey(1)));
    EXPECT_TRUE(findText("They still play at the Other apps volume."));
    click("hidden:" + appKey(1));
    advance();
    EXPECT_TRUE(find("pool:" + appKey(1)));
    EXPECT_FALSE(isShown("hiddenFold"));

    // The fold was opened above and then lost its only row. Had it stayed open while empty, the
    // app hidden now would show at once.
    chooseFromMenu("pool:" + appKey(1), "Hide");
    EXPECT_FALSE(find("hidden:" + appKey(1))) << "the fold closed when it emptied";
}

TEST_F(Mixer, ArrowKeysStepByOnePercentSpaceMutesAndADoubleClickSetsFullVolume) {
    play(0, "Music");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    const QString module = "module:" + appKey(0);
    // The click gives the module the keyboard focus that the following keys need.
    click(module);
    key(Qt::Key_Up);
    EXPECT_EQ(textOf(module + "/percent"), "100%") << "no higher than full";
    // Three steps down lead from 100% to 97%, then Left goes to 96% and Right back to 97%. Both
    // pairs of arrows therefore have to step, and by the same amount.
    for (int step = 0; step < 3; ++step)
        key(Qt::Key_Down);
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    advance();
    EXPECT_EQ(textOf(module + "/percent"), "97%");
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), decibels(0.97), toleranceDB);

    key(Qt::Key_Space);
    advance();
    EXPECT_TRUE(audio().mixer().appVolumes().apps.at(appKey(0).toStdString()).isMuted);
    EXPECT_LT(heardDB(speakers, toneOf(0)), -80);
    EXPECT_EQ(accessible(module + "/mute").text(QAccessible::Name), "Unmute Music");
    // Unmuting must bring back 97% and not full volume, so the mute has to leave the gain alone.
    key(Qt::Key_Space);
    advance();
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), decibels(0.97), toleranceDB);

    // The double click lands near the foot of the module, so the 100% cannot come from the height
    // at which it was made.
    doubleClick(at(module, 0.5, 0.9));
    advance();
    EXPECT_EQ(textOf(module + "/percent"), "100%");
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), 0, toleranceDB);
}

TEST_F(Mixer, AModulesNameKeepsItsLinesOnHoverAndFadesItsEndUnderTheKeys) {
    play(0, "Tone Player");
    play(1, "TonePlayerTonePlayerTonePlayerTonePlayerTonePlayer");  // One word, so its first line runs to the end.
    openMixer();
    for (const int number : {0, 1}) {
        click("pool:" + appKey(number));
        advance(1s);
    }
    // The pointer still rests where it last clicked. It has to leave the modules before the looks
    // without hover are taken.
    moveTo({1, 1});
    settle();

    struct Look {
        double width;
        int lines;
    };
    const auto lookOf = [&](int number) {
        const QQuickItem& title = item("module:" + appKey(number) + "/title");
        return Look{title.width(), title.property("lineCount").toInt()};
    };
    const QQuickItem& module = item("module:" + appKey(1));
    const QQuickItem& title = item("module:" + appKey(1) + "/title");
    const double w = module.width();
    // The name's first line, across the stretch that is clear while the keys show, left of the keys themselves.
    const auto underTheKeys = [&] {
        // The stretch runs from w - 48 to the left edge of the keys, w - 12 less their width. With
        // w = 200 and a key 28 wide, that is 152 to 160. A key 36 or wider would leave nothing to
        // measure. Half the title's height covers the first of its two lines.
        const double left = 12 + (w - 60);
        const double keys = w - 12 - item("module:" + appKey(1) + "/mute").width();  // The keys share a column.
        return module.mapRectToScene(
            QRectF{left, title.mapToItem(&module, {0, 0}).y(), keys - left, title.height() / 2});
    };
    const auto beforeTheFade = [&] {
        // From the title's left edge at 12 to w - 60, the part of the name that must stay bright
        // during hover.
        return module.mapRectToScene(QRectF{12, title.mapToItem(&module, {0, 0}).y(), w - 72, title.height()});
    };
    const Look shortBefore = lookOf(0);
    const Look longBefore = lookOf(1);
    EXPECT_EQ(shortBefore.lines, 1);
    EXPECT_EQ(longBefore.lines, 2);
    // Without bright text here beforehand, the dark reading during hover would prove nothing about
    // the fade.
    ASSERT_GT(brightestIn(underTheKeys()), 0xA0) << "the long name runs under where the keys will be";

    for (const int number : {0, 1}) {
        moveTo(at("module:" + appKey(number)));
        ASSERT_TRUE(waitUntil([&] { return item("module:" + appKey(number) + "/move").opacity() == 1; }));
        const Look hovered = lookOf(number);
        const Look before = number == 0 ? shortBefore : longBefore;
        // The same width and line count mean that showing the keys did not wrap the name again.
        // Only its end may fade.
        EXPECT_EQ(hovered.width, before.width) << number;
        EXPECT_EQ(hovered.lines, before.lines) << number;
    }
    // The loop ends with the pointer on module 1, so these readings see the long name with its
    // keys fully shown.
    EXPECT_LT(brightestIn(underTheKeys()), 0x50);
    EXPECT_GT(brightestIn(beforeTheFade()), 0xA0);
    screenshot("mixer-module-hover");
}

TEST_F(Mixer, TheEnergyProbeRunsOnlyWhileThePageIsShownAndTheStudioIsOnScreen) {
    play(0, "Music");
    open(StudioPage::equalizer);
    advance(1s);
    EXPECT_FALSE(isProbeArmed());

    navigation().requestPage(StudioPage::mixer);
    advance(1s);
    EXPECT_TRUE(isProbeArmed());
    click("pool:" + appKey(0));
    advance(1s);
    auto* page = item("mixerPage").findChild<MixerPagePresenter*>();
    ASSERT_NE(page, nullptr);
    const MixerMeters* meters = page->meters();
    // The mean square of a sine is half its amplitude squared; −60 dB reads 0 and 0 dB reads 1.
    const double toneLevel = (10 * std::log10(toneOf(0).amplitude * toneOf(0).amplitude / 2) + 60) / 60;
    EXPECT_NEAR(meters->level(appKey(0)), toneLevel, 0.02);

    window().setVisible(false);
    // Exposure is reported by the window system and not by the virtual clock, so it has to be
    // awaited before the clock moves on.
    ASSERT_TRUE(waitUntil([&] { return !window().isExposed(); }));
    advance(1s);
    EXPECT_FALSE(audio().meters().isStudioVisible());
    EXPECT_FALSE(isProbeArmed());
    advance(3s);
    EXPECT_EQ(meters->level(appKey(0)), 0) << "the meters fall silent while the Studio is covered";

    window().setVisible(true);
    ASSERT_TRUE(waitUntil([&] { return window().isExposed(); }));
    advance(200ms);
    EXPECT_TRUE(isProbeArmed());
    EXPECT_GT(meters->level(appKey(0)), 0.3);

    navigation().requestPage(StudioPage::devices);
    advance(1s);
    EXPECT_FALSE(isProbeArmed());
}

// Once every meter reads nothing the page sleeps, with the probe armed, until the audio thread hears a bus again.
TEST_F(Mixer, InSilenceTheMetersSleepUntilAnAppSoundsAgain) {
    SimulatedApp& app = play(0, "Music");
    openMixer();
    click("pool:" + appKey(0));
    // Off the page, so that a tool tip that opens after its delay of real time does not open as the page goes.
    moveTo({1, 1});
    advance(1s);
    ASSERT_GT(meters().level(appKey(0)), 0.3);

    // −83 dBFS: heard by the probe, and shown as nothing.
    const Tone nearSilence{.frequency = 440, .amplitude = 1e-4};
    for (const auto& [what, quiet] :
         {std::pair{"a paused app", std::optional<Tone>{}}, {"an app that plays near silence", nearSilence}}) {
        SCOPED_TRACE(what);
        const MixerMeters& shown = meters();
        int changes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&shown, &MixerMeters::levelsChanged, [&changes] { ++changes; });
        if (quiet)
            app.play(*quiet);
        else
            app.pause();
        advance(3s);
        EXPECT_EQ(shown.level(appKey(0)), 0) << "the meters fell back";
        // The output panel's meters draw three seconds of silence and hold its wave for five more; then they rest too.
        advance(6s);
        // The levels changed while they fell back, so the count starts again only now that
        // everything rests.
        changes = 0;
        const std::uint64_t turnsHere = turnsIn(5s);
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(isProbeArmed());
        // The lambda writes to a counter local to this pass of the loop, so it must be
        // disconnected before the counter goes out of scope.
        QObject::disconnect(counting);

        // What the rest of the program does in the same silence is counted on another page rather than guessed at:
        // the Mixer page adds only its refresh once a second, and a meter that ticked even once would show.
        navigation().requestPage(StudioPage::devices);
        advance(9s);  // Whatever the change of page sets going rests as well.
        // Dividing the two durations gives a plain count: with a refresh each second, the Mixer
        // page may take five turns more in five seconds than the other page does.
        EXPECT_LE(turnsHere, turnsIn(5s) + 5s / MixerPagePresenter::refreshInterval);
        navigation().requestPage(StudioPage::mixer);
        advance(1s);

        app.play(toneOf(0));
        advance(200ms);
        EXPECT_GT(meters().level(appKey(0)), 0.3) << "sound wakes them";
    }
}

// Woken by sound, the page's first reading only takes the totals' baseline. With a cycle longer than a meter's tick the
// next reading may find no new buffer, so the page stays awake for the buffers after the one that rang.
TEST_F(Mixer, MetersThatSoundWakesReadItThroughALongCycle) {
    // Seventeen of the simulator's cycles in each call: 170 ms, as a quantum of 8192 frames at 48 kHz nearly is, the
    // longest that the server runs. Between its buffers the levels rise and fall about a third.
    system.misreport(property::bufferFrameSize, 8192);
    // Installed before the app plays and the Studio opens, so that the path runs on long cycles
    // from its start.
    system.interceptCycles(LongCycles{17});
    SimulatedApp& app = play(0, "Music");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    EXPECT_GT(meters().level(appKey(0)), 0.2) << "the page reads long cycles";
    app.pause();
    advance(3s);
    ASSERT_EQ(meters().level(appKey(0)), 0);

    app.play(toneOf(0));
    advance(500ms);
    EXPECT_GT(meters().level(appKey(0)), 0.2) << "sound wakes them";
    // Meters that woke for one reading and then slept again would pass the check above, so the
    // level is read once more a second later.
    advance(1s);
    EXPECT_GT(meters().level(appKey(0)), 0.2) << "and they stay awake";
}

// Hiding the Studio while the page's meters and the output panel's sleep, or rebuilding the path, leaves them asleep,
// and the next sound still wakes them.
TEST_F(Mixer, SoundWakesTheSleepingMetersAfterTheStudioHidesOrThePathIsRebuilt) {
    SimulatedApp& app = play(0, "Music");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    // The cases run one after the other in the same Studio. Each begins by silencing the app that
    // the one before left playing, and the second leaves the headphones as the default output.
    struct Case {
        const char* what;
        std::function<void()> happen;
    };
    for (const auto& [what, happen] : {
             Case{"the Studio hides and shows again",
                  [&] {
                      window().setVisible(false);
                      ASSERT_TRUE(waitUntil([&] { return !window().isExposed(); }));
                      advance(1s);
                      EXPECT_FALSE(isProbeArmed()) << "the page measures nothing for a hidden Studio";
                      window().setVisible(true);
                      ASSERT_TRUE(waitUntil([&] { return window().isExposed(); }));
                  }},
             Case{"the path is rebuilt on another output",
                  [&] {
                      // The generation grows when the path is rebuilt. Comparing it proves that
                      // the switch of output really did so, as the case would otherwise test
                      // nothing.
                      const std::uint64_t path = audio().pipeline().mixerEnergySnapshot().generation;
                      headphones.makeDefaultOutput();
                      advance(4s);
                      EXPECT_GT(audio().pipeline().mixerEnergySnapshot().generation, path);
                  }},
         }) {
        SCOPED_TRACE(what);
        app.pause();
        // Long enough for the output panel's meters to rest too.
        advance(9s);
        ASSERT_EQ(meters().level(appKey(0)), 0);
        // Taken before the event as the measure of rest. Afterwards the same five seconds may not
        // need more turns, whatever the event set going.
        const std::uint64_t asleep = turnsIn(5s);

        happen();
        advance(9s);
        EXPECT_LE(turnsIn(5s), asleep) << "asleep again";

        app.play(toneOf(0));
        advance(200ms);
        EXPECT_GT(meters().level(appKey(0)), 0.3) << "sound wakes the page's meters";
        EXPECT_TRUE(audio().meters().meterFeed().frame().hasSignal) << "and the output panel's";
    }
}

// A module's sign moves with its app's own bus; the pool's bars only say that an app plays.
TEST_F(Mixer, AModulesSignFollowsItsAppWhileThePoolsBarsStandStill) {
    play(0, "Music");
    play(1, "Radio");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    auto* page = item("mixerPage").findChild<MixerPagePresenter*>();
    ASSERT_NE(page, nullptr);
    // No time passes between this reading and that of the bars, so the heights can be compared to
    // within 1e-9.
    const double level = page->meters()->level(appKey(0));
    ASSERT_GT(level, 0.3);

    const auto* sign = qobject_cast<StudioMixerSoundSign*>(&item("module:" + appKey(0) + "/soundSign"));
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(sign->isVisible());
    const std::array<double, 3> moving = sign->heights();
    // The bars stand on a floor of 3, and the middle one rises by 9 times the level, the sides by
    // 0.6 and 0.75 of that. At a level of 0.52 they are about 5.8, 7.7 and 6.5 high.
    EXPECT_NEAR(moving[1], 3 + 9 * level, 1e-9);
    EXPECT_NEAR(moving[0], 3 + 0.6 * 9 * level, 1e-9);
    EXPECT_NEAR(moving[2], 3 + 0.75 * 9 * level, 1e-9);

    std::vector<std::array<double, 3>> poolBars;
    for (const auto* bars : item("pool:" + appKey(1)).findChildren<StudioMixerBars*>())
        poolBars.push_back(bars->heights());
    // Exactly one set of bars belongs to the pool's row. It keeps these heights although App 1 is
    // playing, so they do not follow its level.
    EXPECT_THAT(poolBars, testing::ElementsAre(std::array<double, 3>{6, 10, 8}));

    // Covered, the meters fall to nothing and the sign to its floor.
    window().setVisible(false);
    ASSERT_TRUE(waitUntil([&] { return !window().isExposed(); }));
    advance(3s);
    EXPECT_EQ(sign->heights(), (std::array<double, 3>{3, 3, 3}));
}

TEST_F(Mixer, AVolumeThatIsNotInEffectIsToldInTheOtherAppsPanel) {
    play(0, "Music");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    EXPECT_FALSE(isShown("mixerMessages"));
    // Whatever refuses a volume, the page must not go on showing it as if it played.
    audio().mixer().appVolumes().setGain(appKey(0).toStdString(), 2);
    // A gain of 2 lies beyond the 100% where the page's own controls stop, so it is written
    // straight into the state. Applying it must raise the notice, of which only the opening words
    // are fixed here.
    audio().mixer().applyAppVolume(appKey(0).toStdString());
    advance();
    ASSERT_TRUE(isShown("mixerMessages"));
    EXPECT_TRUE(findText(QString::fromStdString(*audio().mixer().appVolumeNoticeMessage())));
    EXPECT_TRUE(audio().mixer().appVolumeNoticeMessage()->starts_with("Per-app volumes could not be applied: "));
}

TEST_F(Mixer, TheOutputMenuOffersTheOtherOutputsAndOnlyDefaultOutputEndsARoute) {
    play(0, "Radio");
    openMixer();
    audio().mixer().routes().begin(appKey(0).toStdString(), {headphones.uid(), headphones.name()});
    advance(1s);
    // The button is laid over the page by itself and finds its app by key alone. The counter shows
    // when chosen is signalled, which the routes alone would not tell.
    QQuickItem& button = layOver(QStringLiteral(R"(
        StudioMixerOutputButton {
            property int chosenCount: 0
            objectName: "output"; key: "%1"; name: "Radio"; onChosen: chosenCount++
        })")
                                     .arg(appKey(0)));
    EXPECT_EQ(accessible("output").text(QAccessible::Name), "Output for Radio");
    EXPECT_EQ(button.property("help").toString(),
              "Output: " + QString::fromStdString(headphones.name()) +
                  ". Plays without EQ. The route resets when Lumaquintrel restarts.");
    EXPECT_NEAR(heardDB(headphones, toneOf(0)), 0, toleranceDB);

    click("output");
    ASSERT_TRUE(waitUntil([&] { return find("defaultOutput") != nullptr; }));
    EXPECT_FALSE(find("output:" + QString::fromStdString(speakers.uid()))) << "the default output is no choice";
    QQuickItem& routed = item("output:" + QString::fromStdString(headphones.uid()));
    EXPECT_TRUE(routed.property("isChecked").toBool());
    EXPECT_FALSE(item("defaultOutput").property("isChecked").toBool());
    // Picks the output that the app already plays to. The route stays as it is, yet the button
    // still signals a choice, so the count goes to 1.
    click(at("output:" + QString::fromStdString(headphones.uid())));
    advance(1s);
    EXPECT_EQ(audio().mixer().appRoutes().size(), 1) << "choosing an output changes nothing";
    EXPECT_EQ(button.property("chosenCount").toInt(), 1);

    click("output");
    ASSERT_TRUE(waitUntil([&] { return find("defaultOutput") != nullptr; }));
    // Speakers are not listed while they are the default output, so this entry is the way back to
    // them. The tone must then be heard there and no longer on the headphones.
    click("defaultOutput");
    advance(1s);
    EXPECT_TRUE(audio().mixer().appRoutes().empty());
    EXPECT_EQ(button.property("help").toString(), "Output: Default output");
    EXPECT_EQ(button.property("chosenCount").toInt(), 2);
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), 0, toleranceDB);
    EXPECT_LT(heardDB(headphones, toneOf(0)), -80);
}

TEST_F(Mixer, TheSharedVolumeMovesEveryAppWithoutOneOfItsOwn) {
    play(0, "Music");
    play(1, "Radio");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    const QQuickItem& slider = item("otherAppsVolume");
    const double knob = slider.property("knob").toDouble();
    const auto knobAt = [&](double fraction) {
        // The knob's centre travels from half a knob inside one end to half a knob inside the
        // other. With a slider 200 wide and a knob of 20, fraction 1 lies at 190 and 0.5 at 100.
        return slider.mapToScene({knob / 2 + fraction * (slider.width() - knob), slider.height() / 2});
    };
    drag(knobAt(1), knobAt(0.5));
    advance();
    EXPECT_EQ(textOf("otherAppsPercent"), "50%");
    EXPECT_NEAR(heardDB(speakers, toneOf(1)), decibels(0.5), toleranceDB);
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), 0, toleranceDB) << "an app with its own volume stays";

    click("otherAppsMute");
    advance();
    EXPECT_EQ(textOf("otherAppsCaption"), "Muted. These apps share one volume.");
    EXPECT_LT(heardDB(speakers, toneOf(1)), -80);
    EXPECT_NEAR(heardDB(speakers, toneOf(0)), 0, toleranceDB);
    chooseFromMenu("otherAppsPercent", "Set to 100%");
    EXPECT_EQ(textOf("otherAppsPercent"), "100%");
    EXPECT_TRUE(audio().mixer().appVolumes().everythingElse.isMuted) << "100% leaves the mute alone";
    // The volume was set to 100% during the mute, so unmuting must bring the app back at 0 dB and
    // not at the earlier 50%.
    chooseFromMenu("otherAppsPercent", "Unmute");
    EXPECT_NEAR(heardDB(speakers, toneOf(1)), 0, toleranceDB);
}

TEST_F(Mixer, AnAppThatIsNotRunningKeepsItsModuleButOnlyTheWayBack) {
    SimulatedApp& music = play(0, "Music");
    openMixer();
    click("pool:" + appKey(0));
    advance(1s);
    music.quit();
    advance(2s);
    const QString module = "module:" + appKey(0);
    // The drag and the key below prove something only once the page has noticed that the app is
    // gone.
    ASSERT_EQ(textOf(module + "/status"), "Not running");
    drag(at(module, 0.5, 0.5), at(module, 0.5, 0.9));
    click(module);
    key(Qt::Key_Down);
    advance();
    // The gain must still be exactly 1: both the drag and the arrow key would have lowered it on a
    // running app.
    EXPECT_EQ(audio().mixer().appVolumes().apps.at(appKey(0).toStdString()).gain, 1) << "nothing changes its volume";

    chooseFromMenu(module, "Move to Other apps");
    advance(1s);
    EXPECT_FALSE(find(module));
    EXPECT_TRUE(audio().mixer().appVolumes().isDefault());
}

TEST_F(Mixer, LooksFinishedWithNoAppThreeAndFifteenAtBothSizes) {
    host.setAccessibility({});
    // Seventeen names, enough for fifteen modules and the two apps that stay in the pool.
    const std::vector<std::string> names{"Music",   "Video Call", "Browser",  "Podcasts", "Game Launcher",
                                         "Radio",   "Notes",      "Terminal", "Mail",     "A Very Long Name Indeed",
                                         "Photos",  "Maps",       "Clock",    "Books",    "Recorder",
                                         "Weather", "Calendar"};
    // Otherwise the first pictures, meant for no app at all, would show the fixture's player.
    player.quit();
    openMixer();
    for (const int count : {0, 3, 15}) {
        // The list of installed apps gives the next free number, so no app is launched twice. A
        // count of 3 launches Apps 0 to 4, and 15 adds Apps 5 to 16. Every third one, from App 2
        // on, has no icon.
        for (int number = static_cast<int>(installedApps.size()); count > 0 && number < count + 2; ++number)
            play(number, names[static_cast<std::size_t>(number)], number % 3 != 2);
        // Apps adjusted in the round before keep their modules, so only the new ones are added.
        for (int number = 0; number < count; ++number)
            if (!audio().mixer().appVolumes().apps.contains(appKey(number).toStdString()))
                audio().mixer().adjustApp(appKey(number).toStdString());
        if (count > 0) {
            // Gives the pictures one module at 42% and one muted among those at full volume.
            audio().mixer().appVolumes().setGain(appKey(1).toStdString(), 0.42F);
            audio().mixer().applyAppVolume(appKey(1).toStdString());
            audio().mixer().appVolumes().setMuted(appKey(2).toStdString(), true);
            audio().mixer().applyAppVolume(appKey(2).toStdString());
        }
        for (const QSize size : {QSize{1194, 834}, QSize{1031, 720}}) {
            resizeTo(size);
            advance(2s);
            screenshot(QStringLiteral("mixer-%1-%2").arg(count).arg(size.width()));
        }
    }
    // App 9 has the longest name, so the picture shows it with the keys over its end. The window
    // still has the last size of the loop, 1031 wide.
    moveTo(at("module:" + appKey(9)));
    ASSERT_TRUE(waitUntil([&] {
        const QQuickItem* key = find("module:" + appKey(9) + "/move");
        return key && key->opacity() == 1;
    }));
    screenshot("mixer-hover-1031");
    // Seventeen apps under Other apps, one of them hidden, scroll in the panel.
    audio().mixer().appVolumes() = {};
    audio().mixer().syncMixer(true);
    MixerHiddenApps hidden;
    // App 4 stays among the running apps but leaves the pool's list, so the picture includes the
    // fold for hidden apps.
    hidden.hide({appKey(4).toStdString()});
    audio().mixer().setMixerHiddenApps(hidden);
    advance(2s);
    screenshot("mixer-pool-1031");
}

}  // namespace
}  // namespace lq
