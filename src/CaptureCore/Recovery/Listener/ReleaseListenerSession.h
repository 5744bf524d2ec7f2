#pragma once

#include "Platform/Audio/AudioObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace lq {

/// The audio objects through which a `ReleaseListener` listens on one output. Main thread.
class ReleaseListenerSession {
public:
    virtual ~ReleaseListenerSession() = default;

    /// The default output at the time it was built.
    [[nodiscard]] virtual AudioObjectID outputDevice() const = 0;

    /// Releases its objects. False when some remain, for a later call to try again.
    [[nodiscard]] virtual bool teardown() = 0;

    [[nodiscard]] virtual bool hasHeardSound() const = 0;
    [[nodiscard]] virtual std::uint64_t callbackCount() const = 0;

    /// The input streams are not the ones that it was built for.
    [[nodiscard]] virtual bool layoutChanged() const = 0;
    /// Callbacks came, and not one had the layout that it was built for.
    [[nodiscard]] virtual bool layoutNeverMatched() const = 0;
    [[nodiscard]] virtual bool aggregateIsLost() const = 0;
};

enum class ReleaseListenerFailureKind { retryable, permanent };

struct ReleaseListenerBuildFailure {
    std::string detail;
    ReleaseListenerFailureKind kind = ReleaseListenerFailureKind::retryable;
    /// The half-built session, when its objects could not be released.
    std::unique_ptr<ReleaseListenerSession> leftover;
};

using ReleaseListenerBuildResult = std::variant<std::unique_ptr<ReleaseListenerSession>, ReleaseListenerBuildFailure>;

}  // namespace lq
