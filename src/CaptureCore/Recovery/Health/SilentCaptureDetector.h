#pragma once

#include <optional>

namespace lq {

/// Notices a new path that hears nothing at all while another app plays, which is how a tap without the recording
/// permission behaves. It is ticked once a second and fires at most once.
class SilentCaptureDetector {
public:
    explicit SilentCaptureDetector(bool isDisarmed = false) : isDisarmed_(isDisarmed) {}

    /// The seconds of silence, when the path has to be released.
    std::optional<int> tick(bool ioAdvanced, bool hasDeliveredAudio, bool anotherProcessPlaying);

    [[nodiscard]] bool isDisarmed() const { return isDisarmed_; }

private:
    int consecutiveSilentSeconds_ = 0;
    bool isDisarmed_;
};

}  // namespace lq
