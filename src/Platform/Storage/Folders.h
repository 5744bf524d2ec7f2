#pragma once

#include <filesystem>

// The user's standard folders, read from the environment on every call. None is created here. An XDG variable that is
// empty or relative is ignored, as the standard asks. All but `temporary` throw `FileError` when the user has no home.

namespace lq::Folders {

[[nodiscard]] std::filesystem::path home();                ///< `$HOME`, else the account's home folder.
[[nodiscard]] std::filesystem::path applicationSupport();  ///< `$XDG_DATA_HOME`, else ~/.local/share.
[[nodiscard]] std::filesystem::path configuration();       ///< `$XDG_CONFIG_HOME`, else ~/.config.
[[nodiscard]] std::filesystem::path caches();              ///< `$XDG_CACHE_HOME`, else ~/.cache.
[[nodiscard]] std::filesystem::path state();               ///< `$XDG_STATE_HOME`, else ~/.local/state.
[[nodiscard]] std::filesystem::path temporary();           ///< `$TMPDIR`, else /tmp.

}  // namespace lq::Folders
