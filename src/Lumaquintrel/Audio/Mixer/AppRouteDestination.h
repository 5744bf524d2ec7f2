#pragma once

#include <string>

namespace lq {

/// The output that one app plays on in place of the default.
struct AppRouteDestination {
    std::string deviceUID;
    std::string deviceName;

    bool operator==(const AppRouteDestination&) const = default;
};

}  // namespace lq
