/*
 * Samples go from the source's buffer, by way of a timed tick, into the meter, the spectrum and
 * the scope, and the readings leave through two frame feeds. A new source or a changed demand goes
 * through restart, which drops whatever the sampler was waiting for and then either starts
 * sampling afresh or rests the scope. After each tick it waits in one of two ways: for a timer,
 * or, once the idle rule is parked and the wave has gone, for the buffer's bell.
 */
#include "Lumaquintrel/Audio/Meters/MeterSampler.h"

#include "AppState/Rules/Meters/Silence.h"
#include "EQCore/Samples.h"
#include "Platform/Runtime/FrameGrid.h"

#include <algorithm>

namespace lq {

namespace {

/// The meters take no longer step than this, however long they were parked or the main thread was held.
constexpr double longestStepSeconds = 0.25;

}  // namespace

// The old buffer is turned off here, as restart reaches only the new source.
void MeterSampler::setSource(std::shared_ptr<BiquadCascade> source) {
    if (source_)
        source_->spectrumBuffer().setEnabled(false);
    source_ = std::move(source);
    scope_.scope.reset();
    restart();
}

void MeterSampler::setDemand(bool Demand::*what, bool isWanted) {
    if (std::exchange(demand_.*what, isWanted) == isWanted)
        return;
    restart();
    signals_.displayChanged();
}

void MeterSampler::restart() {
    // Both waits go first, because tick uses source_ without a check and must not run once it is
    // null.
    nextTick_.cancel();
    soundListening_ = {};
    idleRule_ = {};
    const bool isSampling = source_ && AnalyzerTransportRule::needsSampling(demand_);
    if (isSampling) {
        SpectrumSampleBuffer& buffer = source_->spectrumBuffer();
        // A drain may hand over all that the buffer holds, so both sides get its full capacity.
        inputs_.resize(buffer.capacity());
        outputs_.resize(buffer.capacity());
        if (!buffer.isEnabled())
            buffer.drain(inputs_, outputs_);  // What was left when the last watcher went.
        buffer.setEnabled(true);
        dropWatch_ = SpectrumDropWatch(buffer.droppedCount());
        lastShownAt_ = uptime();
        scheduleTick();
    } else {
        if (source_)
            source_->spectrumBuffer().setEnabled(false);
        scope_.rest(uptime());
    }
    showSilence();
}

void MeterSampler::scheduleTick() {
    // While it is parked but the wave still shows, slow ticks go on, so that the wave's hold can
    // run out.
    const Pace next = idleRule_.isParked() ? slowPace : pace();
    nextTick_ = scheduler_.after(untilNextFrame(scheduler_.now(), next.perSecond), [this] { tick(); });
}

void MeterSampler::sleepUntilSound() {
    nextTick_.cancel();
    SpectrumSampleBuffer& buffer = source_->spectrumBuffer();
    buffer.awaitSound(displaySilenceThreshold);
    soundListening_ = scheduler_.listen(buffer.soundBell(), [this] {
        // One ring is enough: the tick then sets a timer or listens anew.
        soundListening_ = {};
        tick();
    });
}

void MeterSampler::tick() {
    SpectrumSampleBuffer& buffer = source_->spectrumBuffer();
    const std::size_t count = buffer.drain(inputs_, outputs_);
    dropWatch_.observe(buffer.droppedCount());
    const auto inputs = std::span<const float>(inputs_).first(count);
    const auto outputs = std::span<const float>(outputs_).first(count);

    const auto verdict = idleRule_.advance(count > 0, pace().holdTicks, peakOf(outputs), peakOf(inputs));
    // First, because an observer may restart the sampling.
    if (idleRule_.isParked() && !scope_.waveShown)
        sleepUntilSound();
    else
        scheduleTick();
    if (verdict == MeterIdleRule::Verdict::active)
        show(inputs, outputs);
    else if (verdict == MeterIdleRule::Verdict::oneShotEmpty)
        showSilence();
    scope_.advance(uptime());
}

void MeterSampler::show(std::span<const float> inputs, std::span<const float> outputs) {
    const AnalyzerTransportRule::Plan plan = AnalyzerTransportRule::plan(demand_);
    const double sampleRate = source_->sampleRate();
    const double now = uptime();
    // At 30 ticks a second this is about 0.033; after a gap of 2 seconds it is 0.25.
    const auto elapsed = static_cast<float>(std::min(now - std::exchange(lastShownAt_, now), longestStepSeconds));

    if (plan.runsFFT) {
        // It is built for this source's rate. Each restart discards it through showSilence, so it
        // never outlives a change of source.
        if (!spectrumAnalyzer_)
            spectrumAnalyzer_.emplace(sampleRate, source_->spectrumBuffer().capacity());
        spectrumFeed_.publish(spectrumAnalyzer_->analyze(inputs, outputs, dropWatch_.takeRestart(), elapsed));
    }
    if (plan.runsMeter)
        publish(meter_.measure(outputs, sampleRate, elapsed));
    if (plan.runsMeter || plan.runsWaveIdle)
        scope_.append(outputs, sampleRate, now);
}

void MeterSampler::showSilence() {
    meter_ = {};
    spectrumAnalyzer_.reset();
    publish({});
    spectrumFeed_.publish({});
}

void MeterSampler::publish(const OutputMeterFrame& frame) {
    // Compared before publishing, which overwrites the old frame. The status signal follows
    // changes of limiting, not each frame.
    const bool limitingChanges = frame.isLimiting != meterFeed_.frame().isLimiting;
    meterFeed_.publish(frame);
    if (limitingChanges)
        signals_.statusChanged();
}

}  // namespace lq
