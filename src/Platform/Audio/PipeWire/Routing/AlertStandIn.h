#pragma once

#include "Platform/Audio/PipeWire/Server/Connection.h"

struct pw_stream;

namespace lq::pipewire {

/// An alert stream of our own that never sounds: the session manager sends it where it sends every alert, and where it
/// is sent is what the session manager remembers for alerts. Made and destroyed with the server thread locked.
class AlertStandIn {
public:
    explicit AlertStandIn(Connection& connection);
    ~AlertStandIn();
    AlertStandIn(const AlertStandIn&) = delete;
    AlertStandIn& operator=(const AlertStandIn&) = delete;

    /// Null until the graph shows it.
    [[nodiscard]] const Node* node(const Graph& graph) const;
    /// Where the session manager has linked it; null until it has.
    [[nodiscard]] const Node* destination(const Graph& graph) const;

private:
    std::string name_;
    Owned<pw_stream, pw_stream_destroy> stream_;
};

}  // namespace lq::pipewire
