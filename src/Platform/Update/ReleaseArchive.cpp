#include "Platform/Update/ReleaseArchive.h"

#include "Platform/Update/UpdaterErrors.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lq {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t blockSize = 512;
constexpr std::uint64_t largestUnpacked = 1ULL << 30;
constexpr std::size_t mostEntries = 100'000;
constexpr std::size_t longestName = 4096;

using Block = std::array<char, blockSize>;
using Components = std::vector<std::string>;

UpdateError unreadable(std::string why) {
    return updaterError(UpdaterErrorCode::archiveUnreadable, std::move(why));
}
UpdateError leaves(const std::string& name) {
    return updaterError(UpdaterErrorCode::archivePathLeaves, "the entry \"" + name + "\" would leave the bundle");
}

struct GzipCloser {
    void operator()(gzFile file) const { gzclose(file); }
};

/// Reads plain and gzip-compressed files alike.
class ArchiveReader {
public:
    explicit ArchiveReader(const fs::path& path) : file_(gzopen(path.c_str(), "rb")) {}

    [[nodiscard]] bool isOpen() const { return file_ != nullptr; }

    /// Exactly `size` bytes, or false.
    bool read(char* into, std::size_t size) {
        while (size > 0) {
            const int count = gzread(file_.get(), into, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 20)));
            if (count <= 0)
                return false;
            into += count;
            size -= static_cast<std::size_t>(count);
        }
        return true;
    }

private:
    std::unique_ptr<gzFile_s, GzipCloser> file_;
};

std::string field(const Block& header, std::size_t offset, std::size_t length) {
    const char* start = header.data() + offset;
    return {start, strnlen(start, length)};
}

std::optional<std::uint64_t> octal(const Block& header, std::size_t offset, std::size_t length) {
    std::uint64_t value = 0;
    bool hasDigit = false;
    for (std::size_t index = offset; index < offset + length; ++index) {
        const char c = header[index];
        if (c == ' ' && !hasDigit)
            continue;
        if (c == '\0' || c == ' ')
            break;
        if (c < '0' || c > '7' || value > (std::uint64_t{1} << 60))
            return std::nullopt;
        value = value * 8 + static_cast<std::uint64_t>(c - '0');
        hasDigit = true;
    }
    return hasDigit ? std::optional(value) : std::nullopt;
}

bool hasGoodChecksum(const Block& header) {
    const auto stored = octal(header, 148, 8);
    std::uint64_t sum = 0;
    for (std::size_t index = 0; index < blockSize; ++index)
        sum += (index >= 148 && index < 156) ? ' ' : static_cast<unsigned char>(header[index]);
    return stored == sum;
}

/// The pax records that name an entry: "path" and "linkpath"; the rest mean nothing here.
void readPaxRecords(std::string_view records, std::string& path, std::string& linkPath) {
    while (!records.empty()) {
        const auto space = records.find(' ');
        if (space == std::string_view::npos)
            return;
        std::size_t length = 0;
        for (const char c : records.substr(0, space)) {
            if (c < '0' || c > '9')
                return;
            length = length * 10 + static_cast<std::size_t>(c - '0');
        }
        if (length <= space + 1 || length > records.size())
            return;
        std::string_view record = records.substr(space + 1, length - space - 1);
        if (record.ends_with('\n'))
            record.remove_suffix(1);
        const auto equals = record.find('=');
        if (equals != std::string_view::npos) {
            if (record.substr(0, equals) == "path")
                path = record.substr(equals + 1);
            else if (record.substr(0, equals) == "linkpath")
                linkPath = record.substr(equals + 1);
        }
        records.remove_prefix(length);
    }
}

/// The name's components without "." and empty ones; nothing when it is absolute or climbs with "..".
std::optional<Components> componentsOf(std::string_view name) {
    if (name.starts_with('/'))
        return std::nullopt;
    Components components;
    while (!name.empty()) {
        const auto slash = name.find('/');
        const std::string_view component = name.substr(0, slash);
        if (component == "..")
            return std::nullopt;
        if (!component.empty() && component != ".")
            components.emplace_back(component);
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    }
    return components;
}

/// A link may climb only before it descends, and never above the bundle, so that wherever the links that it passes
/// through lead (each of them checked in the same way), it stays inside.
bool linkStaysInside(const Components& link, std::string_view target) {
    if (target.empty() || target.starts_with('/'))
        return false;
    std::size_t depth = link.size() - 1;  // The folder that holds the link, counted from the unpacking folder.
    bool hasDescended = false;
    while (!target.empty()) {
        const auto slash = target.find('/');
        const std::string_view component = target.substr(0, slash);
        if (component == "..") {
            if (hasDescended || depth <= 1)
                return false;
            --depth;
        } else if (!component.empty() && component != ".") {
            hasDescended = true;
        }
        target = slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
    }
    return true;
}

fs::path joined(const fs::path& folder, const Components& components) {
    fs::path path = folder;
    for (const auto& component : components)
        path /= component;
    return path;
}

class Unpacker {
public:
    Unpacker(const fs::path& archive, fs::path folder) : reader_(archive), folder_(std::move(folder)) {}

    std::optional<UpdateError> run() {
        if (!reader_.isOpen())
            return unreadable("the archive cannot be opened");
        std::string longName;
        std::string longLink;
        std::size_t entries = 0;
        while (true) {
            Block header{};
            if (!reader_.read(header.data(), blockSize))
                return unreadable("the archive ends before its end marker");
            if (std::ranges::all_of(header, [](char c) { return c == '\0'; }))
                return std::nullopt;
            if (!hasGoodChecksum(header))
                return unreadable("an entry's header is damaged");
            if (++entries > mostEntries)
                return unreadable("the archive holds too many entries");
            const auto size = octal(header, 124, 12);
            if (!size)
                return unreadable("an entry's size cannot be read");
            const char type = header[156];

            if (type == 'x' || type == 'L' || type == 'K' || type == 'g') {
                if (*size > longestName * 4)
                    return unreadable("an entry's extended header is too long");
                std::string content(*size, '\0');
                if (!readPadded(content.data(), *size))
                    return unreadable("the archive ends inside an entry");
                if (type == 'x')
                    readPaxRecords(content, longName, longLink);
                else if (type == 'L')
                    longName = content.c_str();  // NOLINT(readability-redundant-string-cstr): ends at the NUL
                else if (type == 'K')
                    longLink = content.c_str();  // NOLINT(readability-redundant-string-cstr): ends at the NUL
                continue;
            }

            std::string name = std::exchange(longName, {});
            if (name.empty()) {
                name = field(header, 0, 100);
                const std::string prefix =
                    std::memcmp(header.data() + 257, "ustar", 5) == 0 ? field(header, 345, 155) : std::string();
                if (!prefix.empty())
                    name = fmt::format("{}/{}", prefix, name);
            }
            std::string link = std::exchange(longLink, {});
            if (link.empty())
                link = field(header, 157, 100);

            if (auto failure = unpackEntry(type, name, link, *size, octal(header, 100, 8).value_or(0644)))
                return failure;
        }
    }

private:
    bool readPadded(char* into, std::uint64_t size) {
        if (!reader_.read(into, size))
            return false;
        return skip((blockSize - size % blockSize) % blockSize);
    }

    bool skip(std::uint64_t size) {
        Block discard{};
        while (size > 0) {
            const auto count = std::min<std::uint64_t>(size, blockSize);
            if (!reader_.read(discard.data(), count))
                return false;
            size -= count;
        }
        return true;
    }

    std::optional<UpdateError> unpackEntry(char type, const std::string& name, const std::string& link,
                                           std::uint64_t size, std::uint64_t mode) {
        // A NUL that a pax record carries would end the name that the system sees before the one checked here.
        if (name.find('\0') != std::string::npos || link.find('\0') != std::string::npos)
            return leaves(name.c_str());  // NOLINT(readability-redundant-string-cstr): the name up to that NUL
        const auto components = componentsOf(name);
        if (!components)
            return leaves(name);
        if (components->empty()) {  // "./", the archive's own root
            if (type != '5')
                return leaves(name);
            return std::nullopt;
        }
        if ((*components)[0] != bundleFolderName)
            return leaves(name);
        // The installed bundle keeps its own manifest; the one made where the release was staged is dropped.
        if (components->size() > 1 && (*components)[1] == installManifestName) {
            const bool hasContents = type == '0' || type == '\0' || type == '7';
            if (hasContents && !skip(size + (blockSize - size % blockSize) % blockSize))
                return unreadable("the archive ends inside an entry");
            return std::nullopt;
        }
        for (std::size_t length = 1; length < components->size(); ++length) {
            if (links_.contains(
                    Components(components->begin(), components->begin() + static_cast<std::ptrdiff_t>(length))))
                return leaves(name);
        }
        const fs::path path = joined(folder_, *components);
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error)
            return notWritten(name, error.message());

        switch (type) {
        case '5':
            if (::mkdir(path.c_str(), 0755) != 0) {
                struct stat existing {};
                if (errno != EEXIST || ::lstat(path.c_str(), &existing) != 0 || !S_ISDIR(existing.st_mode))
                    return notWritten(name, std::strerror(errno));
            }
            return std::nullopt;
        case '2':
            if (!linkStaysInside(*components, link))
                return leaves(name);
            if (::symlink(link.c_str(), path.c_str()) != 0)
                return notWritten(name, std::strerror(errno));
            links_.insert(*components);
            return std::nullopt;
        case '0':
        case '\0':
        case '7': return writeFile(name, path, size, (mode & 0100) != 0 ? 0755 : 0644);
        default:
            return updaterError(UpdaterErrorCode::archiveEntryKind,
                                "the entry \"" + name + "\" is neither a file, a folder nor a symbolic link");
        }
    }

    std::optional<UpdateError> writeFile(const std::string& name, const fs::path& path, std::uint64_t size,
                                         mode_t mode) {
        unpacked_ += size;
        if (unpacked_ > largestUnpacked)
            return unreadable("the archive unpacks to more than a bundle ever holds");
        // O_NOFOLLOW: an entry of the same name as a link is written nowhere else than where it says.
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor < 0)
            return errno == ELOOP ? std::optional(leaves(name)) : notWritten(name, std::strerror(errno));
        // NOLINTNEXTLINE(readability-non-const-parameter): unique_ptr<int> fixes the deleter's type
        const std::unique_ptr<int, void (*)(int*)> closer(new int(descriptor), [](int* fd) {
            ::close(*fd);
            delete fd;
        });
        std::array<char, 1 << 16> buffer{};
        for (std::uint64_t left = size; left > 0;) {
            const auto count = std::min<std::uint64_t>(left, buffer.size());
            if (!reader_.read(buffer.data(), count))
                return unreadable("the archive ends inside an entry");
            for (std::size_t written = 0; written < count;) {
                const auto result = ::write(descriptor, buffer.data() + written, count - written);
                if (result < 0 && errno != EINTR)
                    return notWritten(name, std::strerror(errno));
                written += result > 0 ? static_cast<std::size_t>(result) : 0;
            }
            left -= count;
        }
        if (::fchmod(descriptor, mode) != 0)
            return notWritten(name, std::strerror(errno));
        if (!skip((blockSize - size % blockSize) % blockSize))
            return unreadable("the archive ends inside an entry");
        return std::nullopt;
    }

    static std::optional<UpdateError> notWritten(const std::string& name, const std::string& why) {
        return updaterError(UpdaterErrorCode::bundleNotWritten, "\"" + name + "\" could not be written: " + why);
    }

    ArchiveReader reader_;
    fs::path folder_;
    std::set<Components> links_;
    std::uint64_t unpacked_ = 0;
};

}  // namespace

std::optional<UpdateError> unpackReleaseArchive(const fs::path& archive, const fs::path& folder) {
    return Unpacker(archive, folder).run();
}

}  // namespace lq
