#pragma once

#include <string>
#include <string_view>

namespace lq {

/// A name that came from outside (a preset's, a device's or an app's, as the settings keep it) as a row, a title or
/// a sentence shows it: cleaned as it would have been on its way in, and "Unknown" where nothing of it would be seen,
/// so that no row is left blank. What is stored is never changed by showing it. Any thread.
[[nodiscard]] std::string shownName(std::string_view name);

}  // namespace lq
