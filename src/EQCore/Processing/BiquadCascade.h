#pragma once

#include "EQCore/Analysis/SpectrumSampleBuffer.h"
#include "EQCore/Curve/EqualizerConfiguration.h"
#include "EQCore/PlanarBuffer.h"
#include "EQCore/Processing/BiquadKernel.h"
#include "EQCore/Processing/BypassMixer.h"
#include "EQCore/Processing/OutputSafety.h"
#include "EQCore/Processing/ParameterSnapshot.h"
#include "EQCore/Processing/Preamp.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

namespace lq {

/// The equalizer of one audio path: filters, preamp, limiter and watchdog, bypass, and the feed of the spectrum.
///
/// `process` belongs to the audio thread and everything else to the main thread. The two share only the parameter
/// snapshot, the spectrum buffer and the watchdog's flag.
class BiquadCascade {
public:
    /// The length of the bypass fade, and the time in which a glide falls to a thousandth of its distance.
    static constexpr double crossfadeSeconds = 0.02;

    /// Takes one or two channels at more than 32 kHz. Throws `GraphicEQError`.
    BiquadCascade(const EqualizerConfiguration& configuration, double sampleRate, int channelCount,
                  int maximumFrameCount, std::optional<std::size_t> spectrumCapacity = std::nullopt);

    /// The audio thread glides to the new curve from its next buffer on. Throws `GraphicEQError`, and then keeps
    /// playing the previous curve.
    void update(const EqualizerConfiguration& configuration);

    /// Equalizes one planar buffer per channel; an output may be its own input. False when the outputs had to be
    /// silenced. Allocates nothing, takes no lock and makes no system call.
    [[nodiscard]] bool process(const float* const* inputs, float* const* outputs, int frameCount) noexcept;

    /// Brings the filters to rest, clears the watchdog and empties the spectrum buffer. Must not overlap `process`.
    void reset() noexcept;

    /// Once tripped, every buffer is silent until `reset`.
    [[nodiscard]] bool isWatchdogTripped() const noexcept { return outputSafety_.isWatchdogTripped(); }

    [[nodiscard]] double sampleRate() const noexcept { return sampleRate_; }
    [[nodiscard]] int channelCount() const noexcept { return channelCount_; }
    [[nodiscard]] int maximumFrameCount() const noexcept { return maximumFrameCount_; }
    /// The curve given at creation; `update` does not change it.
    [[nodiscard]] const EqualizerConfiguration& configuration() const noexcept { return configuration_; }
    /// The sound before and after the equalizer. Stays empty until it is enabled.
    [[nodiscard]] SpectrumSampleBuffer& spectrumBuffer() noexcept { return *spectrumBuffer_; }

private:
    BiquadCascade(std::span<const double> values, const EqualizerConfiguration& configuration, double sampleRate,
                  int channelCount, int maximumFrameCount, std::optional<std::size_t> spectrumCapacity);

    [[nodiscard]] bool render(ConstPlanarBuffer input, PlanarBuffer output) noexcept;
    void takeNewParameters() noexcept;

    const double sampleRate_;
    const int channelCount_;
    const int maximumFrameCount_;
    const EqualizerConfiguration configuration_;

    ParameterSnapshot parameterSnapshot_;
    const std::unique_ptr<SpectrumSampleBuffer> spectrumBuffer_;

    // The audio thread's own.
    ParameterSnapshot::Reading reading_;
    BiquadKernel kernel_;
    Preamp preamp_;
    BypassMixer bypass_;
    OutputSafety outputSafety_;
};

}  // namespace lq
