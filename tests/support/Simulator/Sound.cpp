/*
 * Wraps a tone or a waveform in one function that adds to the frames instead of overwriting them,
 * so several sounds can be mixed in one buffer.
 */
#include "support/Simulator/Sound.h"

#include <complex>
#include <numbers>

namespace lq {

Sound::Sound(Tone tone)
    : add_([tone](std::span<float> frames, double seconds, double sampleRate) {
          // Turning a phasor is many times cheaper than a sine for each frame.
          const double radiansPerSecond = 2 * std::numbers::pi * tone.frequency;
          // At 1000 Hz and 48000 frames a second, 48 steps make a full turn.
          const auto step = std::polar(1.0, radiansPerSecond / sampleRate);
          // The phase comes from the absolute time, so consecutive stretches join without a jump.
          auto phasor = std::polar(tone.amplitude, radiansPerSecond * seconds);
          for (std::size_t index = 0; index < frames.size(); index += 2) {
              frames[index] += static_cast<float>(phasor.imag());
              frames[index + 1] += static_cast<float>(phasor.imag());
              phasor *= step;
          }
      }) {}

Sound::Sound(Waveform waveform)
    : add_([waveform = std::move(waveform)](std::span<float> frames, double seconds, double sampleRate) {
          for (std::size_t index = 0; index < frames.size(); ++index) {
              // Index 5 is frame 2, channel 1.
              const std::size_t frame = index / 2;
              frames[index] += waveform(seconds + static_cast<double>(frame) / sampleRate, static_cast<int>(index % 2));
          }
      }) {}

void Sound::addTo(std::span<float> frames, double seconds, double sampleRate) const {
    // A default-made sound holds no function, and calling an empty one would throw.
    if (add_)
        add_(frames, seconds, sampleRate);
}

}  // namespace lq
