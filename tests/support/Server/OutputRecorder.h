#pragma once

#include "support/Recording.h"
#include "support/Server/PrivateSoundServer.h"

namespace lq {

/// Records, in stereo at 48 kHz and at the exact level, all that one output of the private server would have sounded
/// from the end of the constructor on. It keeps the output awake. Waiting runs the server's loop.
class OutputRecorder {
public:
    explicit OutputRecorder(PrivateSoundServer& server, const std::string& deviceUID = PrivateSoundServer::speakers);

    /// Waits for the next `length` of sound.
    [[nodiscard]] Recording record(Duration length);

    /// How much has been recorded, and all that came after such a mark.
    [[nodiscard]] Duration position() const;
    [[nodiscard]] Recording since(Duration mark) const;

    /// How long `amplitudeAt` listens.
    static constexpr Duration measurement = 400ms;

    /// The tone's amplitude in the next 0.4 s. It is the median of short stretches, which a busy machine's dropouts do
    /// not move. Tones must be 100 Hz apart.
    [[nodiscard]] double amplitudeAt(double frequency);

    /// Measures until the tone is within `toleranceDecibels` of `expected` or patience runs out, and answers by how
    /// many dB the last measurement was off: `EXPECT_NEAR(speakers.settledDecibels(1000, 0.1), 0, 0.1)`.
    [[nodiscard]] double settledDecibels(double frequency, double expected, double toleranceDecibels = 0.05);

    /// Whether, before patience runs out, the tone stays below -100 dB for 0.4 s.
    [[nodiscard]] bool waitUntilGone(double frequency);

private:
    PrivateSoundServer& server_;
    std::filesystem::path file_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace lq
