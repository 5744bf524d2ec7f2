#pragma once

#include "support/Server/PrivateSoundServer.h"

#include <sys/types.h>

#include <string>

namespace lq::soak {

/// What a running program holds: of its process, and on the sound server.
struct Footprint {
    long residentKiB = 0;
    int descriptors = 0;
    int threads = 0;
    /// Those of every connection that the process has made to the server.
    int nodes = 0;
    int ports = 0;
    int links = 0;

    [[nodiscard]] static Footprint of(pid_t pid, PrivateSoundServer& server);

    /// All but the memory, which the allocator keeps for itself as it pleases.
    [[nodiscard]] bool holdsAsMuchAs(const Footprint& other) const;
    [[nodiscard]] std::string describe() const;
};

}  // namespace lq::soak
