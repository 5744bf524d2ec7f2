#pragma once

#include "CaptureCore/Render/AudioBuffers.h"
#include "CaptureCore/Render/GainRamp.h"
#include "CaptureCore/Render/GainSnapshot.h"
#include "CaptureCore/Render/MixerProbe.h"
#include "CaptureCore/Render/RenderLayout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace lq {

/// Finds each bus in an aggregate's input and sums the buses at their gains.
///
/// For every buffer the audio thread calls `takePublishedGains`, `locateBuses` and, if the input will do, `mix`.
/// The main thread only publishes gains and uses the probe.
class BusMixer {
public:
    struct InputShape {
        std::size_t frameCount = 0;
        std::size_t channelCount = 0;  ///< Those that bus 0 found.
        bool isMixable = false;        ///< Every bus found its channels, and the frames fit.
    };

    struct Mix {
        std::span<const float> samples;  ///< Interleaved; valid until the next `mix`.
        bool heardSound = false;         ///< On any bus, before its gain.
    };

    /// The layout must be valid.
    explicit BusMixer(const RenderLayout& layout);

    [[nodiscard]] std::size_t busCount() const { return buses_.size(); }
    [[nodiscard]] bool publishGains(std::span<const float> gains) { return mixerSnapshot_.publish(gains); }
    [[nodiscard]] MixerProbe& probe() { return probe_; }
    [[nodiscard]] const MixerProbe& probe() const { return probe_; }

    void takePublishedGains() noexcept;
    /// None when the buffers that hold the buses lack data or differ in length.
    [[nodiscard]] std::optional<InputShape> locateBuses(std::span<const AudioBuffer> input) noexcept;
    /// Mixes the buses that were last located.
    [[nodiscard]] Mix mix(const InputShape& shape) noexcept;

private:
    struct Bus {
        std::size_t channelOffset;
        GainRamp gain;
        std::array<BufferChannel, RenderLayout::maximumChannelCount> channels{};  ///< In the current input.
    };

    [[nodiscard]] std::size_t foundChannelCount(const Bus& bus) const noexcept;
    [[nodiscard]] std::span<const float> interleavedInput(const Bus& bus, const InputShape& shape) noexcept;
    void measure(std::size_t busIndex, std::span<const float> input, bool heard) noexcept;

    const std::size_t capacityFrames_;
    const std::size_t channelCapacity_;
    std::vector<Bus> buses_;
    std::vector<float> gathered_;
    std::vector<float> mix_;

    GainSnapshot mixerSnapshot_;
    GainSnapshot::Reading publishedGains_;
    MixerProbe probe_;
};

}  // namespace lq
