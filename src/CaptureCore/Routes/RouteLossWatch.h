#pragma once

#include "CaptureCore/Routes/RouteDestination.h"
#include "CaptureCore/Routes/RoutePipelineError.h"
#include "Platform/Audio/PropertyListener.h"

namespace lq {

/// The format that a route was built for.
struct RouteDestinationSignature {
    double nominalSampleRate = 0;
    ChannelCounts outputChannelCounts;

    bool operator==(const RouteDestinationSignature&) const = default;
};

/// Tells when a route's destination has gone away, or has changed its rate or its channels.
class RouteLossWatch {
public:
    /// `onLost` is called in a turn of its own, and may remove the listener or destroy the watch.
    RouteLossWatch(AudioSystem& audio, RouteDestination destination, std::function<void()> onLost);
    RouteLossWatch(const RouteLossWatch&) = delete;
    RouteLossWatch& operator=(const RouteLossWatch&) = delete;

    /// Throws `RoutePipelineError`, also while an earlier listener is left.
    void registerRouteLostListener();

    /// `onLost` is not called again. Listeners whose removal is not confirmed are kept, for the next call to try again.
    std::optional<RoutePipelineError> removeRouteLostListener();

private:
    struct Watched {
        AudioObjectID device = noAudioObject;
        RouteDestinationSignature signature;
    };

    /// Throws.
    [[nodiscard]] AudioObjectID destinationDeviceID() const;
    void listenTo(AudioObjectID object, PropertyAddress address);
    void checkRouteLost() const;
    [[nodiscard]] bool isUnchanged(const Watched& watched) const;

    AudioSystem& audio_;
    const RouteDestination destination_;
    const std::function<void()> onLost_;
    std::vector<PropertyListener> registrations_;
    std::optional<Watched> watched_;
};

}  // namespace lq
