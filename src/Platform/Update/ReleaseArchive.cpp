#include "Platform/Update/ReleaseArchive.h"

#include "Platform/Update/UpdaterErrors.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr std::uint64_t largestUnpacked = 1ULL << 30;
constexpr std::size_t mostEntries = 100'000;
constexpr std::size_t longestName = 4096;
constexpr std::size_t readBlockSize = 1 << 16;

using Components = std::vector<std::string>;

UpdateError unreadable(std::string why) {
    return updaterError(UpdaterErrorCode::archiveUnreadable, std::move(why));
}
UpdateError leaves(const std::string& name) {
    return updaterError(UpdaterErrorCode::archivePathLeaves, "the entry \"" + name + "\" would leave the bundle");
}

struct ArchiveCloser {
    void operator()(archive* reader) const { archive_read_free(reader); }
};

/// Tar in any of its dialects (ustar, pax, GNU), plain or gzip-compressed; nothing else.
std::unique_ptr<archive, ArchiveCloser> openTar(const fs::path& path) {
    std::unique_ptr<archive, ArchiveCloser> reader{archive_read_new()};
    if (!reader || archive_read_support_filter_gzip(reader.get()) != ARCHIVE_OK ||
        archive_read_support_filter_none(reader.get()) != ARCHIVE_OK ||
        archive_read_support_format_tar(reader.get()) != ARCHIVE_OK ||
        archive_read_open_filename(reader.get(), path.c_str(), readBlockSize) != ARCHIVE_OK)
        return nullptr;
    return reader;
}

std::string reasonOf(archive* reader) {
    const char* message = archive_error_string(reader);
    return message != nullptr ? message : "the archive cannot be read";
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
    Unpacker(const fs::path& archive, fs::path folder) : reader_(openTar(archive)), folder_(std::move(folder)) {}

    std::optional<UpdateError> run() {
        if (!reader_)
            return unreadable("the archive cannot be opened");
        for (std::size_t entries = 0;; ++entries) {
            archive_entry* entry = nullptr;
            const int status = archive_read_next_header(reader_.get(), &entry);
            if (status == ARCHIVE_EOF)
                return std::nullopt;
            // A warning is about what the entry leaves out (ownership, times, a charset), which nothing here uses.
            if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
                return unreadable(reasonOf(reader_.get()));
            if (entries >= mostEntries)
                return unreadable("the archive holds too many entries");
            if (auto failure = unpackEntry(entry))
                return failure;
        }
    }

private:
    std::optional<UpdateError> unpackEntry(archive_entry* entry) {
        const char* rawName = archive_entry_pathname(entry);
        if (rawName == nullptr)
            return unreadable("an entry has no name");
        const std::string name = rawName;
        const char* rawLink = archive_entry_symlink(entry);
        const std::string link = rawLink != nullptr ? rawLink : "";
        if (name.size() > longestName || link.size() > longestName)
            return unreadable("an entry's name is too long");
        const auto components = componentsOf(name);
        if (!components)
            return leaves(name);
        const mode_t kind = archive_entry_filetype(entry);
        const bool isHardLink = archive_entry_hardlink(entry) != nullptr;
        if (components->empty()) {  // "./", the archive's own root
            if (kind != AE_IFDIR || isHardLink)
                return leaves(name);
            return std::nullopt;
        }
        if ((*components)[0] != bundleFolderName)
            return leaves(name);
        // The installed bundle keeps its own manifest; the one made where the release was staged is dropped, and
        // its contents are skipped by the next header.
        if (components->size() > 1 && (*components)[1] == installManifestName)
            return std::nullopt;
        for (std::size_t length = 1; length < components->size(); ++length) {
            if (links_.contains(
                    Components(components->begin(), components->begin() + static_cast<std::ptrdiff_t>(length))))
                return leaves(name);
        }
        if (isHardLink || (kind != AE_IFDIR && kind != AE_IFLNK && kind != AE_IFREG))
            return updaterError(UpdaterErrorCode::archiveEntryKind,
                                "the entry \"" + name + "\" is neither a file, a folder nor a symbolic link");
        if (kind == AE_IFLNK && !linkStaysInside(*components, link))
            return leaves(name);

        const fs::path path = joined(folder_, *components);
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error)
            return notWritten(name, error.message());

        switch (kind) {
        case AE_IFDIR:
            if (::mkdir(path.c_str(), 0755) != 0) {
                struct stat existing {};
                if (errno != EEXIST || ::lstat(path.c_str(), &existing) != 0 || !S_ISDIR(existing.st_mode))
                    return notWritten(name, std::strerror(errno));
            }
            return std::nullopt;
        case AE_IFLNK:
            if (::symlink(link.c_str(), path.c_str()) != 0)
                return notWritten(name, std::strerror(errno));
            links_.insert(*components);
            return std::nullopt;
        default: return writeFile(name, path, (archive_entry_perm(entry) & 0100) != 0 ? 0755 : 0644);
        }
    }

    std::optional<UpdateError> writeFile(const std::string& name, const fs::path& path, mode_t mode) {
        // O_NOFOLLOW: an entry of the same name as a link is written nowhere else than where it says.
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor < 0)
            return errno == ELOOP ? std::optional(leaves(name)) : notWritten(name, std::strerror(errno));
        // NOLINTNEXTLINE(readability-non-const-parameter): unique_ptr<int> fixes the deleter's type
        const std::unique_ptr<int, void (*)(int*)> closer(new int(descriptor), [](int* fd) {
            ::close(*fd);
            delete fd;
        });
        // Counted as it comes rather than by the size that the header claims, which a sparse entry can exceed.
        std::array<char, readBlockSize> buffer{};
        while (true) {
            const la_ssize_t count = archive_read_data(reader_.get(), buffer.data(), buffer.size());
            if (count == 0)
                break;
            if (count < 0)
                return unreadable(reasonOf(reader_.get()));
            unpacked_ += static_cast<std::uint64_t>(count);
            if (unpacked_ > largestUnpacked)
                return unreadable("the archive unpacks to more than a bundle ever holds");
            for (std::size_t written = 0; written < static_cast<std::size_t>(count);) {
                const auto result =
                    ::write(descriptor, buffer.data() + written, static_cast<std::size_t>(count) - written);
                if (result < 0 && errno != EINTR)
                    return notWritten(name, std::strerror(errno));
                written += result > 0 ? static_cast<std::size_t>(result) : 0;
            }
        }
        if (::fchmod(descriptor, mode) != 0)
            return notWritten(name, std::strerror(errno));
        return std::nullopt;
    }

    static std::optional<UpdateError> notWritten(const std::string& name, const std::string& why) {
        return updaterError(UpdaterErrorCode::bundleNotWritten, "\"" + name + "\" could not be written: " + why);
    }

    std::unique_ptr<archive, ArchiveCloser> reader_;
    fs::path folder_;
    std::set<Components> links_;
    std::uint64_t unpacked_ = 0;
};

}  // namespace

std::optional<UpdateError> unpackReleaseArchive(const fs::path& archive, const fs::path& folder) {
    return Unpacker(archive, folder).run();
}

}  // namespace lq
