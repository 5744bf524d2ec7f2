#pragma once

#include <filesystem>

namespace lq::Trash {

/// Moves the item itself, a folder with all it holds or a link without its destination, into the user's Trash on the
/// item's own file system: the home Trash under `$XDG_DATA_HOME`, else the Trash at the top of that file system. Gives
/// its place there, beside which "info/<name>.trashinfo" tells where it came from and when. Any thread.
///
/// The item is renamed, never copied: when no Trash on its file system can take it, or it cannot be moved whole, it
/// stays where it is and `FileError` is thrown. Nothing is ever deleted.
std::filesystem::path moveToTrash(const std::filesystem::path& item);

}  // namespace lq::Trash
