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
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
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
constexpr std::size_t tarBlockSize = 512;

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

std::string reasonOf(archive* reader) {
    const char* message = archive_error_string(reader);
    return message != nullptr ? message : "the archive cannot be read";
}

/// An archive reader with nothing to read yet.
std::unique_ptr<archive, ArchiveCloser> newReader() {
    return std::unique_ptr<archive, ArchiveCloser>{archive_read_new()};
}

/// The tar stream as it comes out of the decompression, handed on to the tar reader. libarchive cuts a name at a NUL,
/// in a pax record or a header alike, so that a name which holds one would be checked and written as another. The
/// stream therefore keeps the bytes of the headers being read, for the names to be looked at as they were written.
class TarStream {
public:
    /// Plain or gzip-compressed; nothing else.
    explicit TarStream(const fs::path& path) : decompressed_(newReader()) {
        archive* reader = decompressed_.get();
        archive_entry* whole = nullptr;
        isOpen_ = reader && archive_read_support_filter_gzip(reader) == ARCHIVE_OK &&
                  archive_read_support_filter_none(reader) == ARCHIVE_OK &&
                  archive_read_support_format_raw(reader) == ARCHIVE_OK &&
                  archive_read_open_filename(reader, path.c_str(), readBlockSize) == ARCHIVE_OK &&
                  archive_read_next_header(reader, &whole) == ARCHIVE_OK;
    }

    TarStream(const TarStream&) = delete;
    TarStream& operator=(const TarStream&) = delete;

    /// The tar reader on this stream, in any of tar's dialects (ustar, pax, GNU).
    std::unique_ptr<archive, ArchiveCloser> openTar() {
        std::unique_ptr<archive, ArchiveCloser> tar = newReader();
        if (!isOpen_ || !tar || archive_read_support_format_tar(tar.get()) != ARCHIVE_OK ||
            archive_read_open(tar.get(), this, nullptr, &TarStream::read, nullptr) != ARCHIVE_OK)
            return nullptr;
        return tar;
    }

    /// From the place that the tar reader has reached, every byte is kept until `dropsHeaders`.
    void keepsHeaders(archive* tar) { keptFrom_ = archive_filter_bytes(tar, 0); }
    void dropsHeaders() { keptFrom_ = std::numeric_limits<la_int64_t>::max(); }

    /// The bytes from `position` in the tar stream on, as far as they have been read; empty if they are not kept.
    [[nodiscard]] std::string_view keptFrom(la_int64_t position) const {
        if (position < start_ || position > start_ + std::ssize(kept_))
            return {};
        return std::string_view(kept_).substr(static_cast<std::size_t>(position - start_));
    }

private:
    static la_ssize_t read(archive* tar, void* self, const void** block) {
        auto& stream = *static_cast<TarStream*>(self);
        // What the tar reader has consumed it never asks for again; all after that may still be in its buffers.
        const la_int64_t needed = std::min({archive_filter_bytes(tar, 0), stream.keptFrom_,
                                            stream.start_ + static_cast<la_int64_t>(stream.kept_.size())});
        if (needed > stream.start_) {
            stream.kept_.erase(0, static_cast<std::size_t>(needed - stream.start_));
            stream.start_ = needed;
        }
        const la_ssize_t count =
            archive_read_data(stream.decompressed_.get(), stream.block_.data(), stream.block_.size());
        if (count < 0) {
            archive_set_error(tar, EIO, "%s", reasonOf(stream.decompressed_.get()).c_str());
            return ARCHIVE_FATAL;
        }
        stream.kept_.append(stream.block_.data(), static_cast<std::size_t>(count));
        *block = stream.block_.data();
        return count;
    }

    std::unique_ptr<archive, ArchiveCloser> decompressed_;
    bool isOpen_ = false;
    std::array<char, readBlockSize> block_{};
    std::string kept_;
    la_int64_t start_ = 0;  ///< Where `kept_` begins in the tar stream.
    la_int64_t keptFrom_ = std::numeric_limits<la_int64_t>::max();
};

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

/// Whether a NUL ends the field before bytes that are not NUL: a name that a reader would take for a shorter one.
bool isCutByNul(std::string_view field) {
    const auto end = field.find('\0');
    return end != std::string_view::npos && field.find_first_not_of('\0', end) != std::string_view::npos;
}

/// A header's size field, in octal as tar writes it; none in the binary form that only huge entries need.
std::optional<std::uint64_t> sizeOf(std::string_view header) {
    std::string_view field = header.substr(124, 12);
    if ((static_cast<unsigned char>(field[0]) & 0x80U) != 0)
        return std::nullopt;
    field.remove_prefix(std::min(field.find_first_not_of(" \t"), field.size()));
    std::uint64_t size = 0;
    for (const char digit : field.substr(0, field.find_first_not_of("01234567")))
        size = size * 8 + static_cast<std::uint64_t>(digit - '0');
    return size;
}

/// Whether one of the pax records that name the entry holds a NUL; none where the records are not all well made.
std::optional<bool> paxNameHoldsNul(std::string_view records) {
    while (!records.empty()) {
        // "<length> <key>=<value>\n", where the length counts the whole record.
        std::size_t length = 0;
        const auto [digitsEnd, error] = std::from_chars(records.data(), records.data() + records.size(), length);
        const auto digits = static_cast<std::size_t>(digitsEnd - records.data());
        if (error != std::errc() || digits == records.size() || records[digits] != ' ' || length < digits + 3 ||
            length > records.size() || records[length - 1] != '\n')
            return std::nullopt;
        const std::string_view record = records.substr(digits + 1, length - digits - 2);
        const std::size_t equals = record.find('=');
        if (equals == 0 || equals == std::string_view::npos ||
            record.substr(0, equals).find('\0') != std::string_view::npos)
            return std::nullopt;
        const std::string_view key = record.substr(0, equals);
        if ((key == "path" || key == "linkpath" || key == "GNU.sparse.name") &&
            record.find('\0', equals) != std::string_view::npos)
            return true;
        records.remove_prefix(length);
    }
    return false;
}

/// Looks at the headers of one entry as they were written, from its first extension to its own header, for a name
/// that a NUL cuts short: in a pax record, a GNU long name or link, or a field of the header itself. `headers` is what
/// the tar reader read them from, which has already passed its checks.
std::optional<UpdateError> checkNamesAsWritten(std::string_view headers, const std::string& name) {
    const auto holdsNul = [&] {
        return updaterError(UpdaterErrorCode::archivePathLeaves,
                            "the entry \"" + name + "\" holds a NUL in its name, which would make it another");
    };
    while (true) {
        if (headers.size() < tarBlockSize)
            return unreadable("an entry's header cannot be read");
        const std::string_view header = headers.substr(0, tarBlockSize);
        const char type = header[156];
        if (type != 'x' && type != 'X' && type != 'L' && type != 'K' && type != 'g') {
            // A release holds none of the rarer extensions (a Solaris ACL, a volume label): each is refused as no file.
            if (type == 'A' || type == 'V')
                return updaterError(UpdaterErrorCode::archiveEntryKind,
                                    "the entry \"" + name + "\" is neither a file, a folder nor a symbolic link");
            const bool isUstar = header.substr(257, 6) == std::string_view("ustar\0", 6);
            if (isCutByNul(header.substr(0, 100)) || isCutByNul(header.substr(157, 100)) ||
                (isUstar && isCutByNul(header.substr(345, 155))))
                return holdsNul();
            return std::nullopt;
        }
        const std::optional<std::uint64_t> size = sizeOf(header);
        if (!size || *size > headers.size() - tarBlockSize)
            return unreadable("an entry's extended header cannot be read");
        const std::string_view contents = headers.substr(tarBlockSize, *size);
        if (type == 'x' || type == 'X') {
            const std::optional<bool> isCut = paxNameHoldsNul(contents);
            if (!isCut)
                return unreadable("an entry's extended header is damaged");
            if (*isCut)
                return holdsNul();
        } else if (type != 'g' && isCutByNul(contents)) {
            return holdsNul();
        }
        headers.remove_prefix(
            std::min(headers.size(), tarBlockSize + (*size + tarBlockSize - 1) / tarBlockSize * tarBlockSize));
    }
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
    Unpacker(const fs::path& archive, fs::path folder)
        : stream_(archive), reader_(stream_.openTar()), folder_(std::move(folder)) {}

    std::optional<UpdateError> run() {
        if (!reader_)
            return unreadable("the archive cannot be opened");
        for (std::size_t entries = 0;; ++entries) {
            // The rest of the entry before, so that what is kept from here is the next entry's headers.
            if (entries > 0 && archive_read_data_skip(reader_.get()) != ARCHIVE_OK)
                return unreadable(reasonOf(reader_.get()));
            archive_entry* entry = nullptr;
            stream_.keepsHeaders(reader_.get());
            const int status = archive_read_next_header(reader_.get(), &entry);
            if (status == ARCHIVE_EOF)
                return std::nullopt;
            // A warning is about what the entry leaves out (ownership, times, a charset), which nothing here uses.
            if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
                return unreadable(reasonOf(reader_.get()));
            if (entries >= mostEntries)
                return unreadable("the archive holds too many entries");
            const char* name = archive_entry_pathname(entry);
            if (auto failure = checkNamesAsWritten(stream_.keptFrom(archive_read_header_position(reader_.get())),
                                                   name != nullptr ? name : ""))
                return failure;
            stream_.dropsHeaders();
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

    TarStream stream_;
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
