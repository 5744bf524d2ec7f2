/*
 * Opens a connection to the X server and, whenever its socket is readable, passes all waiting
 * events on through `event`, until the connection fails.
 */
#include "Platform/Desktop/Qt/XConnection.h"

#include "Platform/Desktop/Qt/WatchDescriptor.h"

namespace lq {

// `screenNumber_` is declared before the connection, so its initial 0 is in place before
// `xcb_connect` writes the real number.
XConnection::XConnection() : connection_(xcb_connect(nullptr, &screenNumber_), xcb_disconnect) {
    if (isOpen())
        readable_ = watchDescriptor(xcb_get_file_descriptor(get()), [this] { dispatch(); });
}

xcb_window_t XConnection::root() const {
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(get()));
    // The iterator starts at screen 0, so screen 2 takes two steps.
    for (int skipped = 0; skipped < screenNumber_; ++skipped)
        xcb_screen_next(&screen);
    return screen.data->root;
}

xcb_atom_t XConnection::atom(const std::string& name) const {
    const auto request = xcb_intern_atom(get(), false, static_cast<std::uint16_t>(name.size()), name.data());
    const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(get(), request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void XConnection::dispatch() {
    constexpr int sentByAClient = 0x80;
    // The top bit marks an event sent by a client: 0xa1 becomes 0x21, which is
    // `XCB_CLIENT_MESSAGE`.
    while (const XReply<xcb_generic_event_t> next{xcb_poll_for_event(get())})
        event(next->response_type & ~sentByAClient, *next);
    // The socket of a server that has gone stays readable for ever.
    if (!isOpen())
        readable_ = {};
}

}  // namespace lq
