#pragma once

#include <string>
#include <string_view>

namespace lq {

/// The UID of the aggregate that plays one app on one output: always the same for the pair, and another for any other.
[[nodiscard]] std::string routeAggregateUID(std::string_view destinationUID, std::string_view groupKey);

}  // namespace lq
