#pragma once

#include "Platform/Runtime/Signal.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace lq {

struct FreeXReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc): XCB's own
};

/// A reply, event or error that xcb has allocated.
template <typename Reply>
using XReply = std::unique_ptr<Reply, FreeXReply>;

/// A connection of our own to the X server, so that it works whichever platform Qt draws on. Its events come from Qt's
/// loop. Main thread.
class XConnection {
public:
    XConnection();

    /// Nothing else may be used unless it is.
    [[nodiscard]] bool isOpen() const { return xcb_connection_has_error(get()) == 0; }

    [[nodiscard]] xcb_connection_t* get() const { return connection_.get(); }
    [[nodiscard]] int screenNumber() const { return screenNumber_; }
    [[nodiscard]] xcb_window_t root() const;
    [[nodiscard]] xcb_atom_t atom(const std::string& name) const;

    /// With the event's kind, such as `XCB_KEY_PRESS`.
    Signal<int, xcb_generic_event_t> event;

private:
    void dispatch();

    int screenNumber_ = 0;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    Subscription readable_;
};

}  // namespace lq
