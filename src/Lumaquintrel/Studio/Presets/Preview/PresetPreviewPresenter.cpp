/*
 * Turns the page's subject and the state of the sound into what the preview panel shows, and
 * passes requests to play or hold back to the page. A change of the page or of the sound runs
 * `refresh`, which rebuilds the cached facts, then the curve, then the status; most getters read
 * that cache, while the hold's texts ask the audio state directly. `buttonHold_` marks a hold as
 * the button's own, so that a release, a change of focus or the panel's end leaves a hold begun by
 * Space alone.
 */
#include "Lumaquintrel/Studio/Presets/Preview/PresetPreviewPresenter.h"

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Presets/Hold/PresetHold.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPagePresenter.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"

#include <QGuiApplication>
#include <QWindow>

namespace lq {

void PresetPreviewPresenter::appear() {
    // The page tells of its subject; these tell of the sound, which the panel shows as well.
    const auto refreshing = [this] { refresh(); };
    observe(audio().curveChanged, refreshing);
    observe(audio().statusChanged, refreshing);
    observe(audio().devicesChanged, refreshing);
    // A pointer may be let go of where the button cannot see it: in another window, or in another application.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { endHold(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            endHold();
    });
}

PresetPreviewPresenter::~PresetPreviewPresenter() {
    endHold();
}

void PresetPreviewPresenter::setPage(PresetsPagePresenter* page) {
    if (page == page_)
        return;
    // Without this the former page's changes would go on refreshing the panel.
    disconnect(pageChanges_);
    page_ = page;
    if (page_)
        pageChanges_ = connect(page_, &PresetsPagePresenter::changed, this, &PresetPreviewPresenter::refresh);
    // The cache must match the new page before `pageChanged` is heard; with a null page it is
    // emptied.
    refresh();
    Q_EMIT pageChanged();
}

void PresetPreviewPresenter::refresh() {
    if (buttonHold_) {
        // The hold has already ended elsewhere, so the mark is only dropped; kept, it would let a
        // later release end a hold that the button did not begin.
        if (!soundCurve().hold().heldPresetID)
            buttonHold_.reset();
        else if (!page_ || !page_->subject() || page_->subject()->key != *buttonHold_)
            // What the button was held for is no longer shown, and would play on behind another's name.
            endHold();
    }
    // Read only after the hold is settled above, so that the facts do not describe a hold that has
    // just ended.
    facts_.reset();
    if (page_ && page_->subject()) {
        facts_ = PresetPreview::factsOf(soundDevices(), soundCurve(), soundStatus(), *page_->subject());
        curve_ = StudioCurves::of(facts_->subject.preset, soundDevices().sampleRate());
        // Needs `curve_` from the line before, as the summary is made from its gains.
        status_ = PresetPreview::status(*facts_, PresetPreview::summary(facts_->subject, curve_.gainsDb));
    } else {
        // `statusText` and `statusSummary` read `status_` without asking for `facts_`, so the last
        // subject's words would otherwise stay.
        curve_ = {};
        status_ = {};
    }
    const bool wasActive = std::exchange(isActive_, facts_ && PresetPreview::isActive(*facts_));
    Q_EMIT changed();
    if (isActive_ != wasActive)
        Q_EMIT isActiveChanged();
}

QString PresetPreviewPresenter::title() const {
    return facts_ ? toQt(facts_->subject.holdTitle()) : QString{};
}

bool PresetPreviewPresenter::isHeld() const {
    return facts_ && PresetPreview::isHeld(*facts_);
}

bool PresetPreviewPresenter::isPreset() const {
    return facts_ && !facts_->subject.correction;
}

QString PresetPreviewPresenter::presetID() const {
    return facts_ ? toQt(facts_->subject.preset.id) : QString{};
}

QColor PresetPreviewPresenter::statusColor() const {
    switch (status_.ink) {
    case PresetPreview::Status::Ink::primary: return StudioPalette::textPrimary;
    case PresetPreview::Status::Ink::tint: return tint();
    // Leaves the switch for the grey below, which also serves as the fallback.
    case PresetPreview::Status::Ink::tertiary: break;
    }
    return StudioPalette::textTertiary;
}

QColor PresetPreviewPresenter::tint() const {
    return isDimmed() ? StudioPalette::inactive : StudioPalette::accent;
}

bool PresetPreviewPresenter::isDimmed() const {
    return facts_ && PresetPreview::isDimmed(*facts_);
}

QVariant PresetPreviewPresenter::curve() const {
    return facts_ ? QVariant::fromValue(curve_) : QVariant{};
}

QVariant PresetPreviewPresenter::ghost() const {
    if (!showsLegend())
        return {};
    // `showsLegend` has made sure that both `facts_` and `activePreset` are set. The sample rate
    // is the one `refresh` uses for `curve_`, so the two curves compare like with like.
    return QVariant::fromValue(StudioCurves::of(*facts_->activePreset, soundDevices().sampleRate()));
}

QString PresetPreviewPresenter::spokenCurve() const {
    return facts_ ? toQt(lq::spokenCurve(curve_, GraphicEQConfiguration::bandFrequencies)) : QString{};
}

bool PresetPreviewPresenter::showsLegend() const {
    return facts_ && facts_->activePreset && !PresetPreview::isActive(*facts_);
}

QString PresetPreviewPresenter::legendPlaying() const {
    return showsLegend() ? toQt("Playing now: " + facts_->activePreset->name) : QString{};
}

QString PresetPreviewPresenter::playLabel() const {
    return facts_ ? toQt(PresetPreview::playLabel(facts_->outputName)) : QString{};
}

bool PresetPreviewPresenter::canPlay() const {
    return facts_ && !PresetPreview::hasNoOutputForIt(*facts_);
}

// Does not depend on a subject; `startHold` checks for one itself.
bool PresetPreviewPresenter::canHold() const {
    return !PresetHold::refusalReason(soundDevices(), soundCurve(), soundStatus());
}

QString PresetPreviewPresenter::holdHelp() const {
    return toQt(PresetHold::help(PresetHold::refusalReason(soundDevices(), soundCurve(), soundStatus())));
}

QString PresetPreviewPresenter::holdHint() const {
    return toQt(
        PresetHold::spokenHint(isHeld(), PresetHold::refusalReason(soundDevices(), soundCurve(), soundStatus())));
}

void PresetPreviewPresenter::play() {
    // Captures the guarded pointer by value, so a page destroyed before the action runs reads as
    // null.
    commitThenAct([page = page_] {
        if (page)
            page->playSubject();
    });
}

void PresetPreviewPresenter::startHold() {
    if (!page_ || !page_->subject() || buttonHold_)
        return;
    // A hold that Space began is Space's to end, even while the button is pressed too.
    const bool wasHeld = soundCurve().hold().heldPresetID.has_value();
    page_->startHold();
    // Marked only if this press started the hold. With Space already holding, `wasHeld` is true,
    // the mark stays empty and the release returns at the first check in `endHold`.
    if (!wasHeld && soundCurve().hold().heldPresetID)
        buttonHold_ = page_->subject()->key;
}

void PresetPreviewPresenter::endHold() {
    // Clears the mark before anything else, so a `refresh` set off by ending the hold finds none
    // and does not end it twice.
    if (!std::exchange(buttonHold_, std::nullopt))
        return;
    // Space went down on the list while the button was held: it keeps the hold until it is let go.
    if (page_ && page_->isHoldingSpace())
        return;
    PresetHold::endHold(soundCurve());
}

void PresetPreviewPresenter::toggleHold() {
    if (isHeld())
        endHold();
    else
        startHold();
}

}  // namespace lq
