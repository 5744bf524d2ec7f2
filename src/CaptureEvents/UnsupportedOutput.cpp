/*
 * Turns the reason into a short log token by visiting the variant with one lambda per alternative,
 * so that a new alternative needs a lambda here before this compiles.
 */
#include "CaptureEvents/UnsupportedOutput.h"

#include "Platform/Runtime/Overloaded.h"

#include <fmt/core.h>

namespace lq {

std::string description(const UnsupportedOutput& reason) {
    using namespace Unsupported;
    // Only the first two carry a number: a `SampleRate` of 192000 hertz gives
    // `sampleRate(192000)`.
    return std::visit(Overloaded{
                          [](Multichannel output) { return fmt::format("multichannel({})", output.channelCount); },
                          [](SampleRate output) { return fmt::format("sampleRate({})", output.hertz); },
                          [](SampleFormat) { return std::string{"sampleFormat"}; },
                          [](CallMode) { return std::string{"callMode"}; },
                          [](Mono) { return std::string{"mono"}; },
                          [](Combined) { return std::string{"combined"}; },
                      },
                      reason);
}

}  // namespace lq
