#pragma once

#include "Platform/Runtime/FileDescriptor.h"

#include <filesystem>
#include <optional>

namespace lq {

/// How a later launch asks the running copy to come forward: a named pipe that only its user can open. It needs neither
/// a display nor a session bus.
class ReopenChannel {
public:
    /// For the one running copy; replaces whatever is at `path`. Requests are kept from now on until they are taken.
    [[nodiscard]] static std::optional<ReopenChannel> listen(const std::filesystem::path& path);

    /// For a later launch. False when nobody listens at `path`.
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
