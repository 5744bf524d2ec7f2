/*
 * Turns the state of the Devices page into rows, words and colours that QML can bind to, and hands
 * what the user does back to the page model. `appear` builds the page model, whose change callback
 * runs `publish`; that refills the three row models and then emits `changed`. The property getters
 * keep no copies: they read the page, the devices or the row models when QML asks. Actions go the
 * other way, into `page_`, and what they change comes back through `publish`. Since getters and
 * actions dereference `page_`, `appear` has to run before them.
 */
#include "Lumaquintrel/Studio/Devices/DevicesPagePresenter.h"

#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Devices/DevicesWords.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"
#include "Platform/Runtime/Scheduler.h"

#include <algorithm>

namespace lq {
namespace {

using State = OutputList::State;

// There is no `default` label, so a compiler can warn when a tone is added and not handled.
// `quiet` leaves the switch and shares the final return.
QColor colorOf(DevicesWords::Tone tone) {
    switch (tone) {
    case DevicesWords::Tone::playing: return StudioPalette::accent;
    case DevicesWords::Tone::playingUnheard: return StudioPalette::inactive;
    case DevicesWords::Tone::quiet: break;
    }
    return StudioPalette::textTertiary;
}

// Keeps the order of the devices and any duplicate UIDs; no devices give an empty list.
QStringList uidsOf(const std::vector<OutputDevicePicker::Device>& devices) {
    QStringList uids;
    for (const OutputDevicePicker::Device& device : devices)
        uids.append(toQt(device.uid));
    return uids;
}

/// The first device of a UID gives its name.
QVariantMap titlesOf(const std::vector<OutputDevicePicker::Device>& devices,
                     const std::optional<std::string>& selection) {
    QVariantMap titles;
    // Goes in first, so that the loop overwrites it when the selected device is listed. "Unknown"
    // remains only for a selection that no device matches.
    titles.insert(toQt(selection), QStringLiteral("Unknown"));
    // `insert` replaces an earlier value, so walking backwards lets the first device win. With
    // "Desk" and then "Lamp" under one UID, "Lamp" is written first and "Desk" replaces it.
    for (auto device = devices.rbegin(); device != devices.rend(); ++device)
        titles.insert(toQt(device->uid), toQt(device->name));
    return titles;
}

}  // namespace

void DevicesPagePresenter::appear() {
    // `emplace` destroys an earlier page model before it builds the new one, so selection, hover
    // and an open fold do not survive another `appear`. The callback uses `page_`, which is
    // engaged only once the constructor has returned; the devices are therefore read in a separate
    // call afterwards.
    page_.emplace(soundDevices(), soundCurve(), audio(), [this] { publish(); });
    page_->appear();
}

// The row models are filled before `changed` is emitted, because `outputCount`, `hiddenCount` and
// the texts built from them take their numbers from those models. Emitted earlier, the signal
// would make QML read the old counts.
void DevicesPagePresenter::publish() {
    // The zone is read from the host and its formats built once for all rows.
    const Calendar calendar = Calendar::current();
    const std::optional<StudioNotice>& notice = soundStatus().notice();
    // Any one of three causes sets `isOutsideAudioPath`: a watchdog message, a system audio
    // permission still required, or a notice about audio. The notice is tested for presence before
    // its kind is read.
    const DevicesWords::StatusFacts facts{
        .isOutsideAudioPath = soundStatus().watchdogStoppedMessage().has_value() ||
                              soundStatus().systemAudioPermissionState() == SystemAudioPermissionState::required ||
                              (notice && isAboutAudio(notice->kind)),
        .isEqualizerUnheard = soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass(),
        .now = scheduler().wallTime(),
        .calendar = calendar};
    std::vector<DevicesOutputItem> items;
    for (const OutputList::Row& row : page_->shownRows())
        items.push_back(itemOf(row, facts));
    outputs_.setRows(items);

    std::vector<DevicesHiddenItem> hidden;
    // Hidden outputs are taken from the sections, since `shownRows` leaves them out.
    for (const OutputList::Row& row : page_->sections().hidden) {
        hidden.push_back({.key = toQt(row.uid),
                          .name = toQt(row.name),
                          .symbol = toQt(symbolName(soundDevices().outputKind(row.uid, row.name))),
                          .spoken = toQt(DevicesWords::showSpoken(row.name)),
                          .help = toQt(DevicesWords::showHelp(row.name))});
    }
    hidden_.setRows(hidden);

    // One list serves every output row; a row points into it by its `presetID`, which matches an
    // item's `key`.
    std::vector<DevicesPresetItem> presets;
    for (const EqualizerPreset& preset : soundCurve().presets())
        presets.push_back({.key = toQt(preset.id), .name = toQt(shownName(preset.name))});
    presets_.setRows(presets);
    Q_EMIT changed();
}

// Fills everything but the preset's title and curve in one initializer, then looks the preset up.
// Designated initializers must follow the declaration order of `DevicesOutputItem`, so a new field
// needs the same place in both.
DevicesOutputItem DevicesPagePresenter::itemOf(const OutputList::Row& row,
                                               const DevicesWords::StatusFacts& facts) const {
    const bool isUnheard = facts.isEqualizerUnheard;
    const DevicesWords::Status status = DevicesWords::outputStatus(row, facts);
    const OutputKind kind = soundDevices().outputKind(row.uid, row.name);
    const bool isPlaying = row.state == State::playing;
    const bool isHidden = soundDevices().hiddenOutputs().contains(row.uid);
    // Empty when no volume can be read. The item then carries 0 with `hasVolume` false, which
    // tells it apart from a volume that really is 0.
    const std::optional<float> volume = page_->volume(row);
    const std::string joined = DevicesWords::joinedStatus(status.text, displayName(kind));

    // The flags follow from the row's state. A visible output that plays has no Switch and can be
    // neither hidden nor forgotten; a connected one with its own preset offers all three. An
    // output that plays although it is hidden keeps `canHide`, so that it can be shown again.
    DevicesOutputItem item{
        .key = toQt(row.uid),
        .name = toQt(row.name),
        .symbol = toQt(symbolName(kind)),
        .status = toQt(status.text),
        .statusColor = colorOf(status.tone),
        .kindSuffix = toQt(DevicesWords::kindSuffix(displayName(kind))),
        .help = toQt(DevicesWords::rowHelp(row.name, joined)),
        .description = toQt(DevicesWords::rowDescription(joined, row.state)),
        .isPlaying = isPlaying,
        .isSwitching = row.state == State::switching,
        .isConnected = row.state == State::connected,
        .isAway = row.state == State::away,
        .isSelected = page_->selectedUID() == row.uid,
        .isHovered = page_->hoveredUID() == row.uid,
        .isHidden = isHidden,
        .canForget = row.hasOwnPreset && !isPlaying,
        .showsSwitch = row.state == State::switching || row.state == State::connected,
        .switchTitle = toQt(DevicesWords::switchTitle(row.state)),
        .hideTitle = toQt(DevicesWords::hideTitle(isHidden)),
        .canHide = isHidden || !isPlaying,
        .isConfirmingForget = page_->isConfirmingForget(row),
        .presetID = toQt(row.presetID),
        .presetMenuName = toQt(DevicesWords::presetMenuName(row.name)),
        .curveColor =
            isPlaying ? (isUnheard ? StudioPalette::inactive : StudioPalette::accent) : StudioPalette::textTertiary,
        .showsVolume = row.state != State::away,
        .hasVolume = volume.has_value(),
        .volume = volume.value_or(0),
        .volumeText = toQt(volumePercentText(volume.value_or(0))),
        .volumeName = toQt(DevicesWords::volumeSliderName(row.name)),
    };

    const auto& presets = soundCurve().presets();
    const auto preset = std::ranges::find(presets, row.presetID, &EqualizerPreset::id);
    // A row can name a preset that is not in the list. Its title then comes from the curve's own
    // lookup, and `hasCurve` keeps its default of false.
    if (preset == presets.end()) {
        item.presetTitle = toQt(soundCurve().presetName(row.presetID));
        return item;
    }
    item.presetTitle = toQt(shownName(preset->name));
    item.hasCurve = true;
    // A parametric response depends on the sample rate, and the same rate is used for every row,
    // whether or not that output plays. Other modes are drawn from their band gains alone.
    item.curve = preset->mode == EqualizerPresetMode::parametric
                     ? StudioCurves::response(preset->bands, soundDevices().sampleRate())
                     : PresetCurve::fromBandGains(preset->bandGains());
    return item;
}

// Empty when no switch has failed. The pointer is fetched anew on each call and not kept.
QString DevicesPagePresenter::failureTitle() const {
    const DeviceSwitchFailure* failure = page_->switchFailure();
    return failure ? toQt(failure->title) : QString{};
}

QString DevicesPagePresenter::failureDetail() const {
    const DeviceSwitchFailure* failure = page_->switchFailure();
    return failure ? toQt(failure->detail) : QString{};
}

// Can be empty while the title and detail are not: a failure is also shown when it cannot be
// retried.
QString DevicesPagePresenter::failureAction() const {
    return page_->offersRetry() ? toQt(DevicesWords::tryAgain) : QString{};
}

QString DevicesPagePresenter::hiddenSpoken() const {
    return toQt(DevicesWords::hiddenSpoken(hiddenCount()));
}

QString DevicesPagePresenter::hiddenHeader() const {
    return toQt(DevicesWords::hiddenHeader(hiddenCount()));
}

QString DevicesPagePresenter::foldState() const {
    return toQt(isFoldOpen() ? DevicesWords::foldShown : DevicesWords::foldFolded);
}

QString DevicesPagePresenter::noOutputsText() {
    return toQt(DevicesWords::noOutputs);
}

QString DevicesPagePresenter::noInputsText() {
    return toQt(DevicesWords::noInputs);
}

QStringList DevicesPagePresenter::inputOptions() const {
    return uidsOf(soundDevices().inputDevices());
}

// Read apart from `inputOptions`, so it may be a UID that is not among them; `inputTitles` has a
// name for that case.
QString DevicesPagePresenter::inputSelection() const {
    return toQt(soundDevices().systemDefaultInputUID());
}

bool DevicesPagePresenter::isInputSwitching() const {
    return soundDevices().inputSwitchTargetUID().has_value();
}

bool DevicesPagePresenter::hasInputLevel() const {
    return soundDevices().hasInputVolumeControl();
}

// Does not check that there is a level to read; `hasInputLevel` answers that.
double DevicesPagePresenter::inputLevel() const {
    return soundDevices().inputVolume();
}

QString DevicesPagePresenter::inputLevelText() const {
    return toQt(volumePercentText(soundDevices().inputVolume()));
}

// Comes from the page, which filters out hidden outputs, whereas the inputs come straight from the
// devices.
QStringList DevicesPagePresenter::soundEffectsOptions() const {
    return uidsOf(page_->soundEffectsDevices());
}

QString DevicesPagePresenter::soundEffectsSelection() const {
    return toQt(soundDevices().systemDefaultSoundEffectsUID());
}

bool DevicesPagePresenter::isSoundEffectsSwitching() const {
    return soundDevices().soundEffectsSwitchTargetUID().has_value();
}

bool DevicesPagePresenter::hasAlertLevel() const {
    return soundDevices().hasAlertVolumeControl();
}

double DevicesPagePresenter::alertLevel() const {
    return soundDevices().alertVolume();
}

QString DevicesPagePresenter::alertLevelText() const {
    return toQt(volumePercentText(soundDevices().alertVolume()));
}

QVariantMap DevicesPagePresenter::inputTitles() const {
    return titlesOf(soundDevices().inputDevices(), soundDevices().systemDefaultInputUID());
}

// Has to use the same filtered list as `soundEffectsOptions`, or an option could lack its name.
QVariantMap DevicesPagePresenter::soundEffectsTitles() const {
    return titlesOf(page_->soundEffectsDevices(), soundDevices().systemDefaultSoundEffectsUID());
}

void DevicesPagePresenter::selectRow(const QString& uid) {
    page_->selectRow(uid.toStdString());
}

void DevicesPagePresenter::activateRow(const QString& uid) {
    page_->activateRow(uid.toStdString());
}

void DevicesPagePresenter::moveSelection(int step) {
    page_->moveSelection(step);
}

// The result goes back to QML, which learns from it whether the key was taken.
bool DevicesPagePresenter::pressReturn() {
    return page_->pressReturn();
}

void DevicesPagePresenter::retry() {
    page_->retry();
}

void DevicesPagePresenter::hover(const QString& uid, bool isInside) {
    page_->hover(uid.toStdString(), isInside);
}

void DevicesPagePresenter::volumeFocused(const QString& uid) {
    page_->volumeFocused(uid.toStdString());
}

// Narrowing to float loses digits: 0.7 becomes about 0.69999999, so a volume read back need not
// equal the one that QML sent.
void DevicesPagePresenter::setRowVolume(const QString& uid, double volume) {
    page_->setRowVolume(uid.toStdString(), static_cast<float>(volume));
}

void DevicesPagePresenter::choosePreset(const QString& uid, const QString& presetID) {
    page_->choosePreset(uid.toStdString(), presetID.toStdString());
}

// Works from both lists, because output rows and hidden rows alike use the UID as their key.
void DevicesPagePresenter::setHidden(const QString& uid, bool isHidden) {
    page_->setHidden(uid.toStdString(), isHidden);
}

void DevicesPagePresenter::askToForget(const QString& uid) {
    page_->askToForget(uid.toStdString());
}

// Needs no UID, since the page holds at most one output that is about to be forgotten.
void DevicesPagePresenter::cancelForget() {
    page_->cancelForget();
}

void DevicesPagePresenter::forgetRow(const QString& uid) {
    page_->forgetRow(uid.toStdString());
}

void DevicesPagePresenter::toggleFold() {
    page_->toggleFold();
}

void DevicesPagePresenter::chooseInput(const QString& uid) {
    page_->chooseInput(uid.toStdString());
}

void DevicesPagePresenter::chooseSoundEffects(const QString& uid) {
    page_->chooseSoundEffects(uid.toStdString());
}

void DevicesPagePresenter::setInputLevel(double level) {
    page_->setInputLevel(static_cast<float>(level));
}

void DevicesPagePresenter::setAlertLevel(double level) {
    page_->setAlertLevel(static_cast<float>(level));
}

}  // namespace lq
