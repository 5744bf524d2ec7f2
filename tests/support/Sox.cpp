/*
 * Writes the sound to a temporary folder once, then starts the sox program on that file for each
 * request. `apply` reads back the file that sox leaves, while `secondsFor` compares the processor
 * time of child processes before and after the run.
 */
#include "support/Sox.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace lq {
namespace {

double processorSecondsOfChildren() {
    rusage usage{};
    // This counts only children that have ended and been waited for, which `std::system` sees to.
    // The shell's own time is included.
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

Sox::Sox(const PlanarSound& input, double sampleRate) : channelCount_(input.channels.size()), sampleRate_(sampleRate) {
    std::vector<float> interleaved(channelCount_ * input.frameCount());
    for (std::size_t index = 0; index < interleaved.size(); ++index) {
        // With two channels, index 5 is channel 1, frame 2.
        interleaved[index] = input.channels[index % channelCount_][index / channelCount_];
    }
    folder_.write("sound.raw", {reinterpret_cast<const char*>(interleaved.data()), interleaved.size() * sizeof(float)});
}

PlanarSound Sox::apply(std::string_view effects) const {
    // Doubles, because sox rounds floats to 24 bits of full scale.
    run("-t f64 result.raw", effects);
    const std::string bytes = contentsOf(folder_ / "result.raw");
    // The length comes from the result, since effects may lengthen or shorten the sound.
    std::vector<double> interleaved(bytes.size() / sizeof(double));
    std::memcpy(interleaved.data(), bytes.data(), interleaved.size() * sizeof(double));

    PlanarSound output = PlanarSound::constant(channelCount_, 0, 0);
    for (std::size_t index = 0; index < interleaved.size(); ++index) {
        output.channels[index % channelCount_].push_back(static_cast<float>(interleaved[index]));
    }
    return output;
}

double Sox::secondsFor(std::string_view effects) const {
    const double before = processorSecondsOfChildren();
    run("--null", effects);
    return processorSecondsOfChildren() - before;
}

void Sox::run(std::string_view output, std::string_view effects) const {
    // The raw file has no header, so format, rate and channel count are told here. The `cd`
    // affects only the shell that is started.
    const std::string command =
        fmt::format("cd '{}' && sox --no-dither --single-threaded -t f32 -r {} -c {} sound.raw {} {}",
                    folder_.path().string(), sampleRate_, channelCount_, output, effects);
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error{"This failed: " + command};
    }
}

}  // namespace lq
