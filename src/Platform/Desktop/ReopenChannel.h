#pragma once

#include "Platform/Runtime/FileDescriptor.h"

#include <filesystem>
#include <optional>

namespace lq {

/// How a later launch asks the running copy to come forward: a named pipe that only its user can open. It needs neither
/// a display nor a session bus.
class ReopenChannel {
public:
    /// For the one running copy. None when another copy listens at `path` already, whose pipe is left as it is; what
    /// is there and not a pipe of this user's is replaced. Requests are kept from now on until they are taken.
    [[nodiscard]] static std::optional<ReopenChannel> listen(const std::filesystem::path& path);

    /// For a later launch. False when nobody listens at `path`, or when it is not a pipe of this user's own that no
    /// other user may open.
    [[nodiscard]] static bool request(const std::filesystem::path& path);

    /// Readable while there are requests.
    [[nodiscard]] int descriptor() const { return pipe_.get(); }

    /// Takes the waiting requests, and with them the later launch's right to the focus, which Wayland demands of a
    /// window that wants to come forward.
    void takeRequests();

private:
    explicit ReopenChannel(FileDescriptor pipe) : pipe_(std::move(pipe)) {}

    FileDescriptor pipe_;
};

}  // namespace lq
