/*
 * Gives a test its own folder on disk: the constructor creates it, `write` fills it with exact
 * bytes, `contentsOf` reads them back, and the destructor deletes the whole tree.
 */
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace lq {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string; afterwards
    // it holds the real name.
    std::string pattern = fs::temp_directory_path() / "lumaquintrel-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = fs::canonical(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::write(const fs::path& name, std::string_view bytes) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream stream{file, std::ios::binary};
    // Throws at once if the open failed; the flush below brings write errors out here too.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream << bytes << std::flush;
    return file;
}

std::vector<std::string> TemporaryFolder::names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{path_})
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string contentsOf(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    stream.exceptions(std::ios::failbit);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

}  // namespace lq
