#pragma once

#include "Platform/Audio/PipeWire/Server/ServerThread.h"

namespace lq::pipewire {

using Core = Owned<pw_core, pw_core_disconnect>;

/// Null when no server listens. It does not wait for an answer.
[[nodiscard]] Core connectToServer(ServerThread& thread);

/// One connection, and whether the server has caught up with it. Everything that was created through it goes when it
/// closes, also when this process is killed.
class Connection {
public:
    struct Handlers {
        std::function<void()> caughtUp;  ///< The latest round trip has come back.
        std::function<void()> lost;
    };

    Connection(Core core, Handlers handlers);

    [[nodiscard]] pw_core* core() const { return core_.get(); }
    [[nodiscard]] bool isLost() const { return isLost_; }

    /// The server answers in order, so when this comes back everything asked before has been answered.
    void beginRoundTrip();

    /// Has the server create an object that lives as long as the proxy.
    [[nodiscard]] Proxy create(const char* factory, const char* type, std::uint32_t version,
                               const Properties& properties);

private:
    Core core_;
    Handlers handlers_;
    Hook hook_;
    int latestRoundTrip_ = 0;
    bool isLost_ = false;
};

}  // namespace lq::pipewire
