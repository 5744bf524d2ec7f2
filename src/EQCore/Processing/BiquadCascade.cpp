/*
 * Runs audio through the filters, the preamp and the limiter, and blends the result with the dry
 * signal while a bypass fades. The main thread derives a curve's coefficients as one flat block
 * and publishes it in the snapshot. At the start of a buffer the audio thread picks up the newest
 * block and hands each stage its new target. `process` wraps `render`: it stages the input for the
 * spectrum, silences the output when `render` fails, and then commits what is really played.
 */
#include "EQCore/Processing/BiquadCascade.h"

#include "EQCore/GraphicEQError.h"
#include "EQCore/Processing/CascadeParameters.h"
#include "Platform/Math/ScopedFlushToZero.h"

#include <cmath>
#include <vector>

namespace lq {
namespace {

/// At this rate or below, the highest graphic band would not lie under the Nyquist frequency.
constexpr double tooLowSampleRate = 2 * GraphicEQConfiguration::bandFrequencies.back();

/// What is left of a glide's distance after `crossfadeSeconds`: −60 dB.
constexpr double glideRemainder = 0.001;

/// Checks the format before anything is sized by it.
std::vector<double> initialValues(const EqualizerConfiguration& configuration, double sampleRate, int channelCount,
                                  int maximumFrameCount) {
    using enum GraphicEQError::Code;
    // Twice 16000 Hz is 32000 Hz, so 32000 is refused and 44100 passes. NaN would slip through the
    // comparison, hence the test for a finite rate.
    if (!std::isfinite(sampleRate) || sampleRate <= tooLowSampleRate) {
        throw GraphicEQError(invalidSampleRate, sampleRate);
    }
    if (!GraphicEQConfiguration::channelCountRange.contains(channelCount)) {
        throw GraphicEQError(invalidChannelCount, channelCount);
    }
    if (maximumFrameCount < 1) {
        throw GraphicEQError(invalidMaximumFrameCount, maximumFrameCount);
    }
    return CascadeParameters::derive(configuration, channelCount, sampleRate);
}

// At 48000 Hz the fade lasts 0.02 × 48000 = 960 frames, so each frame moves it by 1/960.
double bypassStepPerFrame(double sampleRate) {
    return 1 / (BiquadCascade::crossfadeSeconds * sampleRate);
}

/// The share of its distance to the target that a gliding coefficient, or the preamp, keeps per frame.
float coefficientInterpolationRate(double sampleRate) {
    // At 48000 Hz this is 0.001 to the power of 1/960, about 0.9928; multiplied 960 times it
    // leaves 0.001 of the distance.
    return static_cast<float>(std::pow(glideRemainder, bypassStepPerFrame(sampleRate)));
}

/// A spectrum buffer of the wrong size is no reason to go without sound.
std::unique_ptr<SpectrumSampleBuffer> makeSpectrumBuffer(std::size_t capacity, std::size_t maximumFrameCount,
                                                         std::size_t channelCount) {
    try {
        return std::make_unique<SpectrumSampleBuffer>(capacity, maximumFrameCount, channelCount);
    } catch (const GraphicEQError&) {
        // Should this attempt throw as well, the error leaves the cascade's constructor.
        return std::make_unique<SpectrumSampleBuffer>(SpectrumSampleBuffer::fallbackCapacity, maximumFrameCount,
                                                      channelCount);
    }
}

}  // namespace

// Delegating lets the format be checked and the values be derived once, before any member is
// built. The temporary vector lives only until the private constructor returns.
BiquadCascade::BiquadCascade(const EqualizerConfiguration& configuration, double sampleRate, int channelCount,
                             int maximumFrameCount, std::optional<std::size_t> spectrumCapacity)
    : BiquadCascade(initialValues(configuration, sampleRate, channelCount, maximumFrameCount), configuration,
                    sampleRate, channelCount, maximumFrameCount, spectrumCapacity) {}

BiquadCascade::BiquadCascade(std::span<const double> values, const EqualizerConfiguration& configuration,
                             double sampleRate, int channelCount, int maximumFrameCount,
                             std::optional<std::size_t> spectrumCapacity)
    : sampleRate_(sampleRate), channelCount_(channelCount), maximumFrameCount_(maximumFrameCount),
      configuration_(configuration), parameterSnapshot_(values, configuration.isBypassed()),
      spectrumBuffer_(makeSpectrumBuffer(spectrumCapacity.value_or(SpectrumSampleBuffer::defaultCapacity(sampleRate)),
                                         maximumFrameCount, channelCount)),
      kernel_(values, BiquadKernel::maximumSectionCount, channelCount, coefficientInterpolationRate(sampleRate)),
      preamp_(CascadeParameters::of(values).preampScale, coefficientInterpolationRate(sampleRate)),
      bypass_(configuration.isBypassed(), static_cast<float>(bypassStepPerFrame(sampleRate)), channelCount,
              maximumFrameCount) {
    // The limiter is the one stage that the initialiser list does not set up, so it receives its
    // rates and first limits here.
    const CascadeParameters parameters = CascadeParameters::of(values);
    outputSafety_.configure(sampleRate, coefficientInterpolationRate(sampleRate));
    outputSafety_.retarget(parameters.designPeakLimit, parameters.designDecayPerFrame);
}

void BiquadCascade::update(const EqualizerConfiguration& configuration) {
    // If the derivation throws, nothing has been published yet, and the audio thread sees no
    // change.
    const std::vector<double> values = CascadeParameters::derive(configuration, channelCount_, sampleRate_);
    if (!parameterSnapshot_.publish(values, configuration.isBypassed())) {
        throw GraphicEQError(GraphicEQError::Code::snapshotPublicationFailed);
    }
}

bool BiquadCascade::process(const float* const* inputs, float* const* outputs, int frameCount) noexcept {
    if (frameCount < 1) {
        // With no frames the outputs are not touched, and the result only tells whether the
        // watchdog has tripped.
        return !isWatchdogTripped();
    }
    const ScopedFlushToZero flushToZero;
    const auto channels = static_cast<std::size_t>(channelCount_);
    const auto frames = static_cast<std::size_t>(frameCount);
    const ConstPlanarBuffer input{{inputs, channels}, frames};
    const PlanarBuffer output{{outputs, channels}, frames};

    // Staged before rendering, because an output may be its own input and would overwrite it.
    spectrumBuffer_->stage(input);
    const bool isValid = render(input, output);
    if (!isValid) {
        silence(output);
    }
    spectrumBuffer_->commit(readOnly(output));
    return isValid;
}

bool BiquadCascade::render(ConstPlanarBuffer input, PlanarBuffer output) noexcept {
    // Tested first, so a tripped cascade takes no parameters; a curve published meanwhile waits in
    // the snapshot until after `reset`.
    if (isWatchdogTripped()) {
        return false;
    }
    // Comes before the new parameters, so that this buffer's frames are not counted towards a
    // change that only begins with it.
    outputSafety_.advanceTransition(output.frameCount);
    takeNewParameters();

    // Asked after the parameters are taken, since they may have just switched the bypass, and
    // before the kernel runs, since in place it overwrites the dry signal.
    const bool needsDrySignal = bypass_.needsDrySignal();
    if (needsDrySignal && !bypass_.keepDrySignal(input, output)) {
        // Too long to copy, and in place: what the buffer holds is right only when fully bypassed.
        return bypass_.isFullyBypassed();
    }

    // The filters run even while bypassed, so that they are warm when the fade back begins.
    kernel_.process(input, output);
    preamp_.process(output);

    // Returns before the limiter sees the filtered signal, so under a full bypass that signal can
    // neither be limited nor cause silence.
    if (bypass_.isFullyBypassed()) {
        bypass_.mix(output);
        return true;
    }
    if (!outputSafety_.process(output)) {
        return false;
    }
    if (!needsDrySignal) {
        return true;
    }
    // The dry signal is never limited, so the mix is only checked.
    bypass_.mix(output);
    return outputSafety_.check(output, OutputSafety::Limit::target);
}

void BiquadCascade::takeNewParameters() noexcept {
    if (!parameterSnapshot_.readIfNewer(reading_)) {
        return;
    }
    // Only the first `coefficientCount()` values of the reading belong to the block.
    const auto parameters =
        CascadeParameters::of(std::span{reading_.values}.first(parameterSnapshot_.coefficientCount()));
    // All stages are set from the same reading, so filters, preamp, bypass and limits belong to
    // one curve.
    kernel_.setTargets(parameters.coefficients);
    preamp_.setTarget(parameters.preampScale);
    bypass_.setBypassed(reading_.isBypassed);
    outputSafety_.retarget(parameters.designPeakLimit, parameters.designDecayPerFrame);
}

// The preamp and the snapshot are left alone: the current curve stays, and a newer one is still
// picked up by the next `process`.
void BiquadCascade::reset() noexcept {
    kernel_.reset();
    bypass_.reset();
    outputSafety_.reset();
    spectrumBuffer_->reset();
}

}  // namespace lq
