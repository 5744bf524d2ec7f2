#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace lq {

/// Follows the energy of the played sound for the Studio's ambient light: how loud it is, and when a drum or a note
/// strikes. A small value that allocates nothing.
class AtmosphereEnergy {
public:
    /// The lowest level reported.
    static constexpr float floorDB = -70;
    /// The light begins to glow here, and is full 10 dB higher.
    static constexpr float glowFloorDB = -58;

    /// Both in 0...1.
    struct Glow {
        float strength;
        float pulse;
    };

    /// Takes the first `frameCount` of the mono `samples`, `elapsedSeconds` after the previous block. Does nothing
    /// unless there are that many and all three numbers are positive. A block with a sample that is not finite reads as
    /// silence, and the analysis starts afresh after it.
    void process(std::span<const float> samples, std::size_t frameCount, double sampleRate, float elapsedSeconds);
    void reset() { *this = {}; }

    [[nodiscard]] float programLevelDB() const;
    [[nodiscard]] float bassLevelDB() const;
    /// Jumps towards 1 on an attack in the bass or the mid range, then falls to 0.
    [[nodiscard]] float onset() const { return onset_; }
    [[nodiscard]] Glow glow() const;

private:
    static constexpr float bassOnsetDecayPerSecond = 6.6F;
    static constexpr float midOnsetDecayPerSecond = 3.0F;

    struct MeanSquares {
        float program;
        float bass;
        float mid;
    };

    /// One-pole filters that split off the bass (20 to 250 Hz) and the mid range (400 Hz to 5 kHz).
    struct BandSplitter {
        [[nodiscard]] MeanSquares measure(std::span<const float> block, double sampleRate);

        float highpassState = 0;
        float lowpassState1 = 0;
        float lowpassState2 = 0;
        float midHighpassState1 = 0;
        float midHighpassState2 = 0;
        float midLowpassState = 0;
    };

    /// All that a broken block would spoil.
    struct Tracking {
        BandSplitter bands;
        float bassMeanSquare = 0;
        float programMeanSquare = 0;
        float gateMeanSquare = 0;
        std::optional<float> previousBassDB;
        std::optional<float> previousMidDB;
    };

    void detectOnset(float bassDB, float midDB);

    Tracking tracking_;
    float onset_ = 0;
    float onsetDecayPerSecond_ = bassOnsetDecayPerSecond;
};

}  // namespace lq
