/*
 * Turns the mixer's rows into the lists of the Mixer page and carries the page's edits back.
 * refresh and refreshSettings fill rows_ and bus_, and publish derives the modules, the pool, the
 * hidden apps and the grid from them. An edit writes the setting, applies it to the sound, then
 * publishes again, so the view shows what was stored. Beside this runs the meter loop: tickMeters
 * reschedules itself while there is something to show, and otherwise sleeps until a sound rings or
 * the Studio is shown again.
 */
#include "Lumaquintrel/Studio/Mixer/MixerPagePresenter.h"

#include "AppState/Rules/Mixer/MixerRows.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Mixer/MixerWords.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Platform/Runtime/FrameGrid.h"
#include "Platform/Runtime/Scheduler.h"

#include <algorithm>

namespace lq {

namespace {

// A full mixer changes only the help text; the item is offered all the same.
MixerPoolItem poolItemOf(const MixerRow& row, bool isFull) {
    return {.key = toQt(row.key),
            .name = toQt(row.displayName),
            .isPlaying = row.isPlaying,
            .actionTitle = toQt(MixerWords::adjustTitle(row.displayName)),
            .help = toQt(MixerWords::poolHelp(row.displayName, isFull))};
}

MixerPoolItem hiddenItemOf(const MixerRow& row) {
    return {.key = toQt(row.key),
            .name = toQt(row.displayName),
            .isPlaying = row.isPlaying,
            .actionTitle = toQt(MixerWords::showTitle(row.displayName)),
            .help = toQt(MixerWords::showHelp(row.displayName))};
}

template <typename Make>
std::vector<MixerPoolItem> itemsOf(const std::vector<MixerRow>& rows, Make make) {
    std::vector<MixerPoolItem> items;
    items.reserve(rows.size());
    for (const MixerRow& row : rows)
        items.push_back(make(row));
    return items;
}

}  // namespace

MixerPagePresenter::~MixerPagePresenter() {
    // Both the energy request and the reset question are held outside the page, in the pipeline
    // and the navigation model, so they would outlast it if not withdrawn here.
    stopSleeping();
    audio().pipeline().setMixerEnergyConsumer(false, MixerEnergyConsumer::meters);
    navigation().setConfirmingMixerReset(false);
}

void MixerPagePresenter::appear() {
    follow(audio().mixerChanged, audio().statusChanged, navigation().changed);
    // Acts on the change of visibility only, by comparing with wasVisible_, which is therefore
    // updated last.
    observe(audio().displayChanged, [this] {
        const bool isVisible = soundMeters().isStudioVisible();
        if (isVisible && !wasVisible_) {
            refresh();
            // A tick still pending from the hidden fade goes on by itself and takes up the visible
            // rate; a second one is not needed.
            if (!nextMeterTick_.isPending())
                tickMeters();
        }
        // Asleep, the page would otherwise go on measuring for a hidden Studio.
        if (!isVisible && wasVisible_ && soundListening_)
            tickMeters();
        wasVisible_ = isVisible;
    });
    wasVisible_ = soundMeters().isStudioVisible();
    refresh();
    refreshLater();
    tickMeters();
}

// Sets itself again after each turn, hidden or not. While the Studio is hidden only the refresh is
// skipped, so it resumes without being restarted.
void MixerPagePresenter::refreshLater() {
    nextRefresh_ = scheduler().after(refreshInterval, [this] {
        if (soundMeters().isStudioVisible())
            refresh();
        refreshLater();
    });
}

// One step of the meter loop, reached from its own timer, from a change of visibility and from the
// sound bell. It ends any sleep first, so that the page is never both ticking and listening.
void MixerPagePresenter::tickMeters() {
    stopSleeping();
    CapturePipeline& pipeline = audio().pipeline();
    MixerMeterFeed& feed = meters_.feed();
    if (soundMeters().isStudioVisible()) {
        pipeline.setMixerEnergyConsumer(true, MixerEnergyConsumer::meters);
        feed.ingest(pipeline.mixerEnergySnapshot(), visibleRate);
        // Silence alone is not enough to sleep: after a bell the loop stays awake until
        // awakeUntil_, or it could sleep again before having read the sound.
        if (feed.isSilent() && scheduler().now() >= awakeUntil_) {
            sleepUntilSound();
            return;
        }
        // On the window's frame grid, so that the signs move in the frames of the chassis's own drawings.
        nextMeterTick_ = scheduler().after(untilNextFrame(scheduler().now(), visibleRate), [this] { tickMeters(); });
        return;
    }
    // Hidden, nothing more is measured: the levels last shown only fade out, at the slower pace of
    // hiddenRate, until they are silent.
    pipeline.setMixerEnergyConsumer(false, MixerEnergyConsumer::meters);
    feed.decay(hiddenRate);
    // Silent and covered, the meters wait for the Studio to show again.
    if (feed.isSilent())
        nextMeterTick_.cancel();
    else
        nextMeterTick_ = scheduler().after(fromSeconds(1 / hiddenRate), [this] { tickMeters(); });
}

// Replaces the timer with a wait for sound. The threshold is the quietest level the signs show, so
// sound too faint to be drawn does not wake the page.
void MixerPagePresenter::sleepUntilSound() {
    nextMeterTick_.cancel();
    meters_.feed().forgetTotals();
    CapturePipeline& pipeline = audio().pipeline();
    pipeline.awaitMixerEnergy(MixerMeterFeed::quietestShownMeanSquare);
    soundListening_ = scheduler().listen(pipeline.mixerSoundBell(), [this] {
        // Its first reading only takes the totals' baseline, and with a long cycle the next may find no new buffer:
        // awake a while, it reads the sound that rang.
        awakeUntil_ = scheduler().now() + wakingTime;
        tickMeters();
    });
}

// soundListening_ doubles as the mark of being asleep, so a call while awake does nothing. The
// pipeline's threshold is withdrawn together with the listener.
void MixerPagePresenter::stopSleeping() {
    if (!soundListening_)
        return;
    soundListening_ = {};
    audio().pipeline().awaitMixerEnergy(std::nullopt);
}

// Reads the whole mixer model anew, for changes in which apps there are or how they stand. For a
// changed gain alone, refreshSettings is enough.
void MixerPagePresenter::refresh() {
    rows_ = soundMixer().mixerModel();
    bus_ = MixerRow::otherApps(soundMixer().appVolumes().everythingElse);
    // With every volume at its default there is nothing left to reset, so a question still open is
    // closed.
    if (soundMixer().appVolumes().isDefault() && navigation().isConfirmingMixerReset())
        navigation().setConfirmingMixerReset(false);
    publish();
}

// Takes the rows at hand and renews their settings, without asking for a new model. Dragging and
// stepping call it for each change of gain.
void MixerPagePresenter::refreshSettings() {
    rows_ = soundMixer().appVolumeRows(rows_);
    bus_ = MixerRow::otherApps(soundMixer().appVolumes().everythingElse);
    publish();
}

// Derives everything the view shows from rows_ and bus_, which must be up to date before the call.
// The lists and the grid are set before changed is emitted, so that whoever reacts to it finds
// them agreeing.
void MixerPagePresenter::publish() {
    auto [controlled, pool] = MixerRows::split(rows_);
    controlled_ = std::move(controlled);
    hasOpenApps_ =
        std::ranges::any_of(rows_, [](const MixerRow& row) { return row.state != MixerRow::State::notRunning; });
    const bool full = isFull();
    const auto& routes = soundMixer().appRoutes();
    const AppVolumeSetting& otherApps = bus_.setting;

    std::vector<MixerModuleItem> modules;
    for (const MixerRow& row : controlled_) {
        const auto route = routes.find(row.key);
        // Taken from the stored gain, while the item's own gain is clamped: a stored 1.2 places
        // the fader at 1.
        const int percent = MixerWords::percent(row.setting.gain);
        const bool isInert = row.state == MixerRow::State::notRunning;
        modules.push_back({.key = toQt(row.key),
                           .name = toQt(row.displayName),
                           .gain = std::clamp(static_cast<double>(row.setting.gain), 0.0, 1.0),
                           .percent = percent,
                           .isAtFull = percent >= 100,
                           .percentText = toQt(MixerWords::percentText(percent)),
                           .spokenPercent = toQt(MixerWords::spokenPercent(percent)),
                           .volumeName = toQt(MixerWords::volumeName(row.displayName)),
                           .isMuted = row.setting.isMuted,
                           .muteVerb = toQt(MixerWords::muteVerb(row.setting.isMuted)),
                           .muteTitle = toQt(MixerWords::muteTitle(row.displayName, row.setting.isMuted)),
                           .isInert = isInert,
                           .isPlaying = row.isPlaying,
                           .isBlocked = row.isBlockedByCeiling,
                           .status = toQt(MixerWords::statusLine(
                               row, route == routes.end() ? std::nullopt : std::optional(route->second))),
                           .moveHelp = toQt(MixerWords::moveHelp(row.displayName, otherApps)),
                           .moveTitle = toQt(MixerWords::moveTitle(row.displayName)),
                           .help = toQt(MixerWords::moduleHelp(isInert))});
    }
    // Only apps without a module can be hidden; the pool is divided here into those listed and
    // those put away.
    const auto partition = soundMixer().mixerHiddenApps().partitionRows(pool);
    modules_.setRows(modules);
    pool_.setRows(itemsOf(partition.visible, [full](const MixerRow& row) { return poolItemOf(row, full); }));
    hidden_.setRows(itemsOf(partition.hidden, hiddenItemOf));
    // The area is the same, but the number of modules may have changed, and the grid depends on
    // both.
    setArea(area_);
    Q_EMIT changed();
}

void MixerPagePresenter::setArea(QSizeF area) {
    // Few modules are laid out as if there were minimumSlots of them, so the grid does not change
    // until that number is passed.
    const int count = std::max(static_cast<int>(controlled_.size()), MixerModuleGrid::minimumSlots);
    const auto grid = MixerModuleGrid::fitting(count, area.width(), area.height() - barHeight - barSpacing);
    if (area == area_ && grid == grid_)
        return;
    area_ = area;
    grid_ = grid;
    Q_EMIT gridChanged();
}

QString MixerPagePresenter::ghostTitle() const {
    return rows_.empty() ? "No apps are using audio" : "No app has its own volume yet";
}

QString MixerPagePresenter::ghostSubtitle() const {
    return rows_.empty() ? "Apps show up in Other apps when they open the audio system. Adjust one there to give it "
                           "its own volume."
                         : "Click an app in Other apps to adjust it on its own. It starts at the level it plays now.";
}

QString MixerPagePresenter::countText() const {
    return controlled_.empty() ? QString{} : toQt(MixerWords::countText(controlled_, soundMixer().adjustedAppCount()));
}

// At least, not exactly: a count already above the ceiling is full too.
bool MixerPagePresenter::isFull() const {
    return soundMixer().adjustedAppCount() >= MixerWords::ceiling;
}

bool MixerPagePresenter::showsReset() const {
    return !soundMixer().appVolumes().isDefault();
}

bool MixerPagePresenter::isConfirmingReset() const {
    return navigation().isConfirmingMixerReset();
}

int MixerPagePresenter::otherAppsPercent() const {
    return MixerWords::percent(bus_.setting.gain);
}

QString MixerPagePresenter::caption() const {
    return toQt(MixerWords::otherAppsCaption(bus_.setting.isMuted, isPanelEmpty(), hasOpenApps_));
}

// Looks through all rows rather than the pool, so a hidden app that plays counts as well.
bool MixerPagePresenter::isOtherAppsPlaying() const {
    return std::ranges::any_of(rows_, [](const MixerRow& row) { return !row.isAdjusted && row.isPlaying; });
}

// The first four places at most: a poolCount() of 6 gives places 0 to 3, and one of 2 gives 0 and
// 1.
QStringList MixerPagePresenter::folderKeys() const {
    QStringList keys;
    for (int place = 0; place < std::min(poolCount(), 4); ++place)
        keys.append(pool_.rows()[static_cast<std::size_t>(place)].key);
    return keys;
}

QStringList MixerPagePresenter::notices() const {
    QStringList notices;
    // The volume notice tells that the page shows a volume that is not in effect.
    for (const auto* notice : {&soundMixer().routeNoticeMessage(), &soundMixer().mixerNoticeMessage(),
                               &soundMixer().appVolumeNoticeMessage()}) {
        if (*notice)
            notices.append(toQt(**notice));
    }
    return notices;
}

// Notices take the place of the limit line, which appears only when there are none.
QStringList MixerPagePresenter::panelLines() const {
    if (QStringList lines = notices(); !lines.isEmpty())
        return lines;
    const QString limit = limitLine();
    return limit.isEmpty() ? QStringList{} : QStringList{limit};
}

QString MixerPagePresenter::limitLine() const {
    return toQt(MixerWords::limitLine(rows_, soundMixer().adjustedAppCount()));
}

bool MixerPagePresenter::isEqualizerInactive() const {
    return soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass();
}

// Points into controlled_, which publish replaces. Read what you need from the row before any
// refresh, as the edits below do.
const MixerRow* MixerPagePresenter::controlledRow(const QString& key) const {
    const auto found = std::ranges::find(controlled_, key.toStdString(), &MixerRow::key);
    return found == controlled_.end() ? nullptr : &*found;
}

// False for an unknown key as well as for an app that is not running. The edits that check it
// first may then use controlledRow without a null check.
bool MixerPagePresenter::isActive(const QString& key) const {
    const MixerRow* row = controlledRow(key);
    return row != nullptr && row->state != MixerRow::State::notRunning;
}

// Stores the gain, held to 0…1, and applies it to the sound. The rows still hold the old value
// until the caller refreshes them.
void MixerPagePresenter::setGain(const std::string& key, double gain) {
    soundMixer().appVolumes().setGain(key, static_cast<float>(std::clamp(gain, 0.0, 1.0)));
    soundMixer().applyAppVolume(key);
}

void MixerPagePresenter::setFull(const QString& key) {
    if (!isActive(key))
        return;
    setGain(key.toStdString(), 1);
    refreshSettings();
}

// One hundredth per unit of direction: 0.50 with -1 becomes 0.49, and 1.00 with 1 stays 1.00,
// since setGain clamps.
void MixerPagePresenter::step(const QString& key, int direction) {
    if (!isActive(key))
        return;
    setGain(key.toStdString(), static_cast<double>(controlledRow(key)->setting.gain) + 0.01 * direction);
    refreshSettings();
}

void MixerPagePresenter::toggleMute(const QString& key) {
    if (!isActive(key))
        return;
    const std::string app = key.toStdString();
    soundMixer().appVolumes().setMuted(app, !controlledRow(key)->setting.isMuted);
    soundMixer().applyAppVolume(app);
    refresh();
}

// Unlike the volume edits this has no isActive check, so an app that is not running can be moved
// back too.
void MixerPagePresenter::moveToOtherApps(const QString& key) {
    soundMixer().moveAppToOtherApps(key.toStdString());
    refresh();
}

void MixerPagePresenter::dragTo(const QString& key, double startY, double y, double height, bool isFine) {
    if (!isActive(key))
        return;
    const std::string app = key.toStdString();
    const float stored = controlledRow(key)->setting.gain;
    // startY and the stored gain count only when a drag begins, or when another app's key arrives;
    // later moves go on from the drag kept in drag_.
    if (!drag_ || drag_->first != app)
        drag_.emplace(app, MixerModuleDrag(stored, startY));
    const int wanted = MixerModuleDrag::percent(drag_->second.update(y, height, isFine));
    // Movement within the same whole percent applies nothing and publishes nothing, though the
    // drag has already taken it in. From a stored 50, a wanted 47 is set as 0.47.
    if (wanted == MixerWords::percent(stored))
        return;
    setGain(app, wanted / 100.0);
    refreshSettings();
}

void MixerPagePresenter::adjust(const QString& key) {
    soundMixer().adjustApp(key.toStdString());
    refresh();
}

// Edits a copy of the hidden list and hands it back. The rows themselves are unchanged, so
// publishing is enough to move the app between the two lists.
void MixerPagePresenter::hide(const QString& key) {
    MixerHiddenApps apps = soundMixer().mixerHiddenApps();
    apps.hide({key.toStdString()});
    soundMixer().setMixerHiddenApps(apps);
    publish();
}

void MixerPagePresenter::show(const QString& key) {
    MixerHiddenApps apps = soundMixer().mixerHiddenApps();
    apps.show(key.toStdString());
    soundMixer().setMixerHiddenApps(apps);
    publish();
}

// Other apps have no key of their own; their shared setting is everythingElse, which
// refreshSettings copies back into bus_.
void MixerPagePresenter::setOtherAppsGain(double gain) {
    soundMixer().appVolumes().everythingElse.gain = static_cast<float>(std::clamp(gain, 0.0, 1.0));
    soundMixer().applyOtherAppsVolume();
    refreshSettings();
}

void MixerPagePresenter::setOtherAppsFull() {
    setOtherAppsGain(1);
}

void MixerPagePresenter::toggleOtherAppsMute() {
    soundMixer().appVolumes().everythingElse.isMuted = !bus_.setting.isMuted;
    soundMixer().applyOtherAppsVolume();
    refresh();
}

// Only raises the question; no volume changes before confirmReset.
void MixerPagePresenter::askReset() {
    navigation().setConfirmingMixerReset(true);
}

void MixerPagePresenter::cancelReset() {
    navigation().setConfirmingMixerReset(false);
}

void MixerPagePresenter::confirmReset() {
    navigation().setConfirmingMixerReset(false);
    // Clears app volumes and the shared setting at once. The refresh comes last, so that the page
    // is drawn from the state after the reset.
    soundMixer().appVolumes() = AppVolumeState{};
    soundMixer().stopRoutePipelines(true);
    soundMixer().syncMixer(true);
    refresh();
}

}  // namespace lq
