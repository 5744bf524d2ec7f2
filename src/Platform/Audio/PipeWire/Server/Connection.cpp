/*
 * Opens a connection to the PipeWire server and turns its core events into two callbacks. The
 * connected core is handed to the class, which owns it and listens on it. A round trip begins with
 * a sync, whose number decides which answer counts.
 */
#include "Platform/Audio/PipeWire/Server/Connection.h"

#include "Platform/Runtime/ApplicationIdentity.h"

#include <cerrno>

namespace lq::pipewire {

Core connectToServer(ServerThread& thread) {
    if (!thread.context())
        return nullptr;
    const Properties identity{
        {{PW_KEY_APP_NAME, std::string(applicationName)}, {PW_KEY_APP_ID, std::string(applicationIdentifier)}}};
    return Core(pw_context_connect(thread.context(), toLibrary(identity).release(), 0));
}

Connection::Connection(Core core, Handlers handlers) : core_(std::move(core)), handlers_(std::move(handlers)) {
    static constexpr auto onDone = [](void* data, std::uint32_t id, int sequence) {
        auto& self = *static_cast<Connection*>(data);
        // Only the newest sync counts: after two that returned 5 and 6, the answer to 5 is passed
        // over and the one to 6 reports.
        if (id == PW_ID_CORE && sequence == self.latestRoundTrip_)
            self.handlers_.caughtUp();
    };
    // Other errors are about single objects, mostly ones that went away while a request was on its way.
    static constexpr auto onError = [](void* data, std::uint32_t id, int, int error, const char*) {
        auto& self = *static_cast<Connection*>(data);
        const bool isFatal = id == PW_ID_CORE && (error == -EPIPE || error == -ECONNRESET);
        // The flag is set before the handler runs, so a second fatal error reports nothing.
        if (isFatal && !std::exchange(self.isLost_, true))
            self.handlers_.lost();
    };
    static constexpr pw_core_events events{.version = PW_VERSION_CORE_EVENTS, .done = onDone, .error = onError};
    pw_core_add_listener(core_.get(), hook_.get(), &events, this);
}

void Connection::beginRoundTrip() {
    latestRoundTrip_ = pw_core_sync(core_.get(), PW_ID_CORE, 0);
}

Proxy Connection::create(const char* factory, const char* type, std::uint32_t version, const Properties& properties) {
    // Held until the call below has returned, which only borrows the dictionary.
    const OwnedProperties owned = toLibrary(properties);
    return Proxy(static_cast<pw_proxy*>(pw_core_create_object(core_.get(), factory, type, version, &owned->dict, 0)));
}

}  // namespace lq::pipewire
