#pragma once

namespace lq {

/// The floating cards of the graph's header, of which one at most is open.
enum class StudioHeaderPopover { graphKey, displaySettings };

}  // namespace lq
