/*
 * Combines the meter, the equalizer's status, the animation settings and the greeting into one
 * snapshot of how the Studio moves. Each input updates its own state and then calls `publish()`,
 * which compares the new snapshot with the last. Only a difference starts or stops the frame timer
 * and emits `changed`. While the floor is live, that timer ticks the atmosphere and emits `frame`.
 */
#include "Lumaquintrel/Studio/Shell/Room/StudioMotion.h"

#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Meters/SoundMeters.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"
#include "Platform/Runtime/FrameGrid.h"
#include "Platform/Runtime/Scheduler.h"

#include <algorithm>

namespace lq {
namespace {

constexpr Duration helloDelay = 80ms;
constexpr Duration helloLength = 1420ms;
constexpr Duration silenceBeforeRest = 5s;
constexpr double framesPerSecond = 30;

/// From 0 at −40 dBFS to 1 at full scale.
double roomLevel(float levelDB) {
    constexpr double rangeDB = 40;
    // For example, −10 dBFS gives (−10 + 40) / 40 = 0.75, and −60 dBFS is held at 0.
    return std::clamp((levelDB + rangeDB) / rangeDB, 0.0, 1.0);
}

}  // namespace

StudioMotion::StudioMotion(SoundMeters& meters, const SoundStatus& status, const SoundCurve& curve,
                           Scheduler& scheduler, const AudioControllerSignals& signals, const StudioHost& host)
    : meters_(meters), status_(status), curve_(curve), scheduler_(scheduler), host_(host) {
    // Comes before the first meter frame, which publishes: the first snapshot must already have
    // the right greeting phase, `done` where there is no greeting.
    startHello();
    takeMeterFrame(meters.meterFeed().frame());

    const MeterFeed& feed = meters.meterFeed();
    subscriptions_.push_back(feed.changed.connect([this, &feed] { takeMeterFrame(feed.frame()); }));
    subscriptions_.push_back(signals.statusChanged.connect([this] { syncAtmosphere(); }));
    subscriptions_.push_back(signals.displayChanged.connect([this] { followLevel(); }));
    subscriptions_.push_back(host.accessibilityChanged.connect([this] { followLevel(); }));
}

AnimationsLevel StudioMotion::effectiveLevel() const {
    return effective(meters_.animationsLevel(), host_.accessibility().reducesMotion, meters_.isLowPowerActive());
}

StudioFloorMode StudioMotion::floorModeFor(AnimationsLevel level, bool isPaused) const {
    using enum StudioFloorMode::Kind;
    // Asked before the pause, so a still light stays lit while motion is paused.
    if (holdsLightStill(level))
        return {still, RoomLight::stillLevel(lightHasMusic_, atmosphere_.isLightPowered)};
    return {isPaused ? dark : live};
}

void StudioMotion::takeMeterFrame(const OutputMeterFrame& meter) {
    isMeterEmpty_ = meter == OutputMeterFrame{};
    // Stays true once energy has been seen, until an empty frame resets it: energies of 0, 0.3 and
    // 0 give false, true, true.
    lightHasMusic_ = !isMeterEmpty_ && (lightHasMusic_ || meter.roomEnergy > 0);

    atmosphere_.programTarget = meter.hasSignal ? roomLevel(meter.programRMSDB) : 0;
    atmosphere_.ambienceTarget = meter.hasSignal ? roomLevel(meter.ambienceRMSDB) : 0;
    atmosphere_.hasSignal = meter.hasSignal;
    atmosphere_.roomEnergyTarget = meter.roomEnergy;
    atmosphere_.lightHasSignal = meter.hasSignal && lightHasMusic_;
    syncAtmosphere();
}

void StudioMotion::syncAtmosphere() {
    atmosphere_.isLightPowered = !status_.isEqualizerInactive();
    // An inactive equalizer counts as bypassed too, not only an auditioned bypass.
    atmosphere_.isBypassed = !atmosphere_.isLightPowered || curve_.isAuditioningBypass();
    restAmbientMotion();
    publish();
}

void StudioMotion::followLevel() {
    // `reducesMotion()` answers from the last published snapshot, so this comparison has to come
    // before `publish()`.
    if (holdsLightStill(effectiveLevel()) != reducesMotion())
        startHello();
    publish();
}

void StudioMotion::startHello() {
    const bool greets = effectiveLevel() == AnimationsLevel::all;
    hello_ = greets ? StudioHello::pre : StudioHello::done;
    helloTimer_ = greets ? scheduler_.after(helloDelay, [this] { advanceHello(); }) : Timer{};
}

void StudioMotion::advanceHello() {
    // From its start, the greeting is `pre` for 80 ms, then `awake` until 1500 ms, then `done`.
    hello_ = hello_ == StudioHello::pre ? StudioHello::awake : StudioHello::done;
    if (hello_ == StudioHello::awake)
        helloTimer_ = scheduler_.after(helloLength, [this] { advanceHello(); });
    publish();
}

void StudioMotion::restAmbientMotion() {
    const AmbientRestKey key{isMeterEmpty_, atmosphere_.isBypassed};
    // Repeated silent frames have the same key and return here, so they do not restart the
    // five-second wait. A change of bypass during silence does restart it and ends the rest.
    if (std::exchange(restKey_, key) == key)
        return;
    ambientMotionRested_ = false;
    restTimer_.cancel();
    if (!isMeterEmpty_)
        return;
    restTimer_ = scheduler_.after(silenceBeforeRest, [this] {
        ambientMotionRested_ = true;
        publish();
    });
}

void StudioMotion::publish() {
    const AnimationsLevel level = effectiveLevel();
    // Silence does not pause the motion until the greeting is done; a hidden Studio pauses it at
    // once.
    const bool isPaused = !meters_.isStudioVisible() || (ambientMotionRested_ && hello_ == StudioHello::done);
    const Shown now{level, isPaused, hello_, floorModeFor(level, isPaused)};
    // The snapshot is stored before anything is told, so a listener of `changed` reads the new
    // answers.
    if (std::exchange(shown_, now) == now)
        return;

    meters_.setSpectrumReducesMotion(level == AnimationsLevel::none);
    atmosphere_.floorMode = now.floorMode;
    if (now.floorMode.kind != StudioFloorMode::Kind::live) {
        frameTimer_.cancel();
        atmosphere_.light.reset();
        // No ticks come while the floor is not live, so the next may follow a long gap. After 10 s
        // the envelopes step by 0.25 s, but the light by only 1/30 s.
        atmosphere_.lightResumeStep = true;
    } else if (!frameTimer_.isPending()) {
        // Started only when no frame is pending, so other changes during a live floor do not start
        // a second chain of frames.
        runFrames();
    }
    changed();
}

void StudioMotion::runFrames() {
    frameTimer_ = scheduler_.after(untilNextFrame(scheduler_.now(), framesPerSecond), [this] {
        // The next frame is booked before listeners hear of this one. If one of them causes the
        // floor to leave `live`, `publish()` cancels that booking; booked afterwards, the frames
        // would go on.
        runFrames();
        atmosphere_.tick(scheduler_.now());
        frame();
    });
}

}  // namespace lq
