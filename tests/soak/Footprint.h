#pragma once

#include "support/Server/PrivateSoundServer.h"

#include <sys/types.h>

#include <map>
#include <set>
#include <string>

namespace lq::soak {

/// What a running program holds: of its process, and on the sound server.
struct Footprint {
    long residentKiB = 0;
    /// What each descriptor is open on, by its number: a file's path, the kind of a socket or a pipe, or an anonymous
    /// descriptor (an event, a timer, a poll set), so that a miss can say which it holds more of.
    std::map<int, std::string> openOn;
    int threads = 0;
    /// Those of every connection that the process has made to the server.
    int nodes = 0;
    int ports = 0;
    int links = 0;
    /// Every link to or from one of those nodes, whoever made it, by the names of its ends.
    std::multiset<std::string> linksTo;

    [[nodiscard]] static Footprint of(pid_t pid, PrivateSoundServer& server);

    /// All but the memory, which the allocator keeps for itself as it pleases.
    [[nodiscard]] bool holdsAsMuchAs(const Footprint& other) const;
    [[nodiscard]] std::string describe() const;
    /// How many more of each kind of descriptor this holds than the other, and if any, the links to and from the
    /// nodes, which bring buffers.
    [[nodiscard]] std::string descriptorsApartFrom(const Footprint& other) const;
};

}  // namespace lq::soak
