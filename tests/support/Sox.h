#pragma once

#include "support/PlanarSound.h"
#include "support/TemporaryFolder.h"

#include <string>
#include <string_view>

namespace lq {

/// Runs one sound through sox's effects, as a witness that shares no code with us. Throws when sox fails.
class Sox {
public:
    Sox(const PlanarSound& input, double sampleRate);

    /// `effects` as on sox's command line: "equalizer 1000 1.41q 6 lowpass -2 8000 0.7q".
    [[nodiscard]] PlanarSound apply(std::string_view effects) const;

    /// The processor time that sox takes to read the sound and apply `effects`, with the result thrown away.
    [[nodiscard]] double secondsFor(std::string_view effects) const;

private:
    void run(std::string_view output, std::string_view effects) const;

    TemporaryFolder folder_;
    std::size_t channelCount_;
    double sampleRate_;
};

}  // namespace lq
