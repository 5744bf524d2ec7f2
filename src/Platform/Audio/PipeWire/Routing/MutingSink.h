#pragma once

#include "Platform/Audio/PipeWire/Server/Connection.h"

struct pw_stream;

namespace lq::pipewire {

/// A sink of our own process that the session manager can send streams to, where what they play is thrown away. Made
/// and destroyed with the server thread locked.
class MutingSink {
public:
    MutingSink(Connection& connection, const std::string& name);
    ~MutingSink();
    MutingSink(const MutingSink&) = delete;
    MutingSink& operator=(const MutingSink&) = delete;

private:
    Owned<pw_stream, pw_stream_destroy> stream_;
    Hook hook_;
};

}  // namespace lq::pipewire
