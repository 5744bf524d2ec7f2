#pragma once

#include <string>
#include <variant>

namespace lq {

/// The reasons for which an output device cannot be equalized.
namespace Unsupported {

struct Multichannel {
    int channelCount = 0;
    bool operator==(const Multichannel&) const = default;
};

struct SampleRate {
    int hertz = 0;
    bool operator==(const SampleRate&) const = default;
};

struct SampleFormat {
    bool operator==(const SampleFormat&) const = default;
};

/// A Bluetooth output at a telephone's sample rate.
struct CallMode {
    bool operator==(const CallMode&) const = default;
};

struct Mono {
    bool operator==(const Mono&) const = default;
};

/// An aggregate or multi-output device, which cannot be nested in our own aggregate.
struct Combined {
    bool operator==(const Combined&) const = default;
};

}  // namespace Unsupported

using UnsupportedOutput = std::variant<Unsupported::Multichannel, Unsupported::SampleRate, Unsupported::SampleFormat,
                                       Unsupported::CallMode, Unsupported::Mono, Unsupported::Combined>;

/// The form used in log lines: `multichannel(6)`, `mono`.
[[nodiscard]] std::string description(const UnsupportedOutput& reason);

}  // namespace lq
