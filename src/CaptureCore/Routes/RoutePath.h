#pragma once

#include "CaptureCore/Routes/RouteDestination.h"
#include "CaptureCore/Routes/RouteIOStorage.h"
#include "CaptureCore/Routes/RoutePipelineError.h"
#include "CaptureCore/Routes/RouteSnapshot.h"
#include "CaptureCore/Routes/RouteTeardownLedger.h"
#include "Platform/Audio/AudioSystem.h"

namespace lq {

/// A route's audio objects: a muted tap over the app, a private aggregate that binds it to the destination, and an
/// IOProc. It builds and tears down when it is told to, and never decides when.
///
/// The IOProc shares the ownership of its storage. So when its removal is not confirmed, all that it touches stays
/// alive for as long as the audio system could still call it.
class RoutePath {
public:
    RoutePath(AudioSystem& audio, RouteDestination destination, std::string aggregateUID);
    RoutePath(const RoutePath&) = delete;
    RoutePath& operator=(const RoutePath&) = delete;

    /// Checks each object before it builds on it. Throws `RoutePipelineError`, and leaves what it made to `teardown`.
    void buildRoute(const AudioObjectList& processObjects, float gain);

    /// Takes every step whatever fails, and answers the first problem. What would not go is in the ledger, and is tried
    /// again by the next call.
    [[nodiscard]] std::optional<RoutePipelineError> teardown();

    /// Does nothing without an IOProc.
    void publishGain(float gain);

    /// A snapshot with only the counters filled in.
    [[nodiscard]] RouteSnapshot counts() const;
    [[nodiscard]] const RouteTeardownLedger& ledger() const { return ledger_; }

private:
    /// Answers the tap's UID.
    [[nodiscard]] std::string createIncludeTap(const AudioObjectList& processObjects);
    void createRouteAggregate(const std::string& tapUID);
    void verifyTapList(const std::string& tapUID);
    void verifyGeometry();
    /// Answers the sample rate.
    [[nodiscard]] double verifyFormats();
    void startIOProc(double sampleRate, float gain);

    void removeIOProc();
    void releaseAggregate();
    void releaseTaps();
    /// Whether a removal that ended with `status` succeeded. If not, it is noted as a problem of this teardown.
    bool confirm(AudioStatus status, RouteStage stage, std::string_view failure);

    AudioSystem& audio_;
    const RouteDestination destination_;
    const std::string aggregateUID_;

    AudioObjectID tapID_ = noAudioObject;
    std::optional<std::string> tapUID_;
    AudioObjectID aggregateID_ = noAudioObject;
    std::optional<IOProcID> ioProcID_;
    std::shared_ptr<RouteIOStorage> ioStorage_;

    CaptureCounterTotals accumulated_;
    RouteTeardownLedger ledger_;
    std::optional<RoutePipelineError> firstTeardownError_;
};

}  // namespace lq
