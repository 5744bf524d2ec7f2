/*
 * Derives the program's folders from the path of its running executable.
 */
#include "Platform/Storage/Bundle.h"

namespace lq::Bundle {

namespace fs = std::filesystem;

const fs::path& executable() {
    // Resolved on the first call only; a failed read leaves the path empty.
    static const fs::path atLaunch = [] {
        std::error_code unreadable;
        return fs::read_symlink("/proc/self/exe", unreadable);
    }();
    return atLaunch;
}

fs::path path() {
    return executable().parent_path().parent_path();
}

fs::path resources() {
    return path() / "Resources";
}

std::string_view version() {
    return LUMAQUINTREL_VERSION;
}

int buildNumber() {
    return LUMAQUINTREL_BUILD_NUMBER;
}

}  // namespace lq::Bundle
