#pragma once

#include <string>
#include <vector>

namespace lq {

/// One more pair in the query of an update check.
struct FeedParameter {
    std::string key;
    std::string value;

    bool operator==(const FeedParameter&) const = default;
};

/// In the order in which they are sent.
using FeedParameters = std::vector<FeedParameter>;

}  // namespace lq
