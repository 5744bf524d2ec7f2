/*
 * Runs pw-record on one output and takes the growing file it writes as the measure of time: the
 * file's length gives the position, and a recording is a slice of the file between two positions.
 * The constructor returns only once samples have arrived. record() waits for the file to grow far
 * enough and cuts its part out through since(), and the tone checks repeat such recordings in the
 * server's loop until they are content or patience runs out.
 */
#include "support/Server/OutputRecorder.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace lq {
namespace {

constexpr double sampleRate = 48000;
constexpr std::size_t channelCount = 2;
constexpr std::size_t frameBytes = channelCount * sizeof(float);
constexpr double inaudible = 1e-5;

// Rounds to the nearest frame, so that the small error of a frame count turned into seconds and
// back does not lose a frame; 400 ms is 19200 frames.
std::size_t framesIn(Duration duration) {
    return static_cast<std::size_t>(std::llround(toSeconds(duration) * sampleRate));
}

}  // namespace

OutputRecorder::OutputRecorder(PrivateSoundServer& server, const std::string& deviceUID)
    : server_(server), file_(server.newFile()) {
    auto options = server.clientOptions();
    options.output = file_;
    const std::vector<std::string> command{"pw-record",
                                           "--format=f32",
                                           "--rate=48000",
                                           "--channels=2",
                                           "--target=" + deviceUID,
                                           "--properties={ stream.capture.sink=true node.dont-reconnect=true }",
                                           "-"};
    process_ = std::make_unique<ChildProcess>(command, options);
    server.waitFor("the recording of " + deviceUID + " to begin", [&] { return position() > 0s; });
}

Duration OutputRecorder::position() const {
    // The division drops a frame that is only partly written: at 8 bytes a frame, 20 bytes count
    // as 2.
    const auto wholeFrames = std::filesystem::file_size(file_) / frameBytes;
    return fromSeconds(static_cast<double>(wholeFrames) / sampleRate);
}

Recording OutputRecorder::since(Duration mark) const {
    Recording recording{.sampleRate = sampleRate, .channelCount = channelCount};
    // The subtraction is unsigned, so the mark must not lie after position().
    recording.samples.resize((framesIn(position()) - framesIn(mark)) * channelCount);
    std::ifstream file(file_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(framesIn(mark) * frameBytes));
    file.read(reinterpret_cast<char*>(recording.samples.data()),
              static_cast<std::streamsize>(recording.samples.size() * sizeof(float)));
    return recording;
}

Recording OutputRecorder::record(Duration length) {
    const Duration start = position();
    // A second at a time, so that a long recording does not use up the server's patience.
    for (Duration goal = 0s; goal < length;) {
        goal = std::min<Duration>(goal + 1s, length);
        server_.waitFor("more of the recording", [&] { return position() >= start + goal; });
    }
    // The file may have grown past the goal by now, hence the cut.
    return since(start).first(length);
}

double OutputRecorder::amplitudeAt(double frequency) {
    return record(measurement).medianAmplitudeAt(frequency);
}

double OutputRecorder::settledDecibels(double frequency, double expected, double toleranceDecibels) {
    double deviation = 0;
    server_.loop().runUntil(
        [&] {
            // Half the expected amplitude gives about -6.02 dB, and silence minus infinity, which
            // is never within tolerance.
            deviation = 20 * std::log10(amplitudeAt(frequency) / expected);
            return std::abs(deviation) <= toleranceDecibels;
        },
        PrivateSoundServer::patience);
    return deviation;
}

bool OutputRecorder::waitUntilGone(double frequency) {
    return server_.loop().runUntil([&] { return amplitudeAt(frequency) < inaudible; }, PrivateSoundServer::patience);
}

}  // namespace lq
