#pragma once

#include "CaptureCore/Devices/InputStreams.h"
#include "CaptureCore/Recovery/Listener/ReleaseListenerHost.h"
#include "CaptureCore/Recovery/Listener/ReleaseListenerSession.h"
#include "CaptureCore/Render/ReleaseProbe.h"

namespace lq {

/// An unmuted tap of every other process, in an aggregate on the default output, read by a `ReleaseProbe`.
/// Its owner calls `teardown`: the destructor releases nothing, as it could not keep what the system refuses to give
/// up.
class HALReleaseListenerSession final : public ReleaseListenerSession {
public:
    [[nodiscard]] static ReleaseListenerBuildResult build(const ReleaseListenerHost& host);

    [[nodiscard]] AudioObjectID outputDevice() const override { return outputDevice_; }
    [[nodiscard]] bool teardown() override;
    [[nodiscard]] bool hasHeardSound() const override;
    [[nodiscard]] std::uint64_t callbackCount() const override;
    [[nodiscard]] bool layoutChanged() const override;
    [[nodiscard]] bool layoutNeverMatched() const override;
    [[nodiscard]] bool aggregateIsLost() const override;

private:
    explicit HALReleaseListenerSession(AudioSystem& audio) : audio_(audio) {}

    // The steps of a build. Each throws when it fails, and has recorded what it made.
    void createTap(const ReleaseListenerHost& host, AudioObjectID selfProcessObject);
    void createAggregate(const std::string& outputUID);
    void createProbe();
    void startProbe();
    void switchOffOutputStreams();

    void removeIOProc();
    [[nodiscard]] bool releaseAggregate();
    [[nodiscard]] bool releaseTap();

    AudioSystem& audio_;
    AudioObjectID outputDevice_ = noAudioObject;
    AudioObjectID tap_ = noAudioObject;
    std::optional<std::string> tapUID_;
    AudioObjectID aggregate_ = noAudioObject;
    std::optional<IOProcID> procID_;
    /// Shared with the IOProc, so that one whose removal was not confirmed still has it.
    std::shared_ptr<ReleaseProbe> probe_;
    ChannelCounts builtLayout_;
};

}  // namespace lq
