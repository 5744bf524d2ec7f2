#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lq {

/// The most characters, as a reader counts them, that a name from outside keeps. Presets, apps and devices are named
/// on one line of a list, a menu or a legend, where nothing longer is ever read whole.
inline constexpr std::size_t longestOutsideName = 120;

/// A name that came from outside (a file, an import, an app or a device) as it is kept and shown: on one line and
/// drawn as it reads. Control characters (C0, DEL and C1) are dropped, except that a tab or a line break becomes a
/// space; a bidirectional embedding, override or isolate is kept only with the character that ends it, and an ending
/// only with the one that it ends; the name is cut to `longest` characters; and a name left with nothing to see (only
/// spaces and marks) is empty. Broken UTF-8 becomes U+FFFD. Cleaning a clean name changes nothing. Any thread.
[[nodiscard]] std::string cleanedName(std::string_view text, std::size_t longest = longestOutsideName);

}  // namespace lq
