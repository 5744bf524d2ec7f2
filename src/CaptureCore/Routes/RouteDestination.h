#pragma once

#include <string>

namespace lq {

/// The output that a route plays on.
struct RouteDestination {
    std::string uid;
    std::string name;
};

}  // namespace lq
