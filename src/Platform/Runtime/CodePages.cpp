#include "Platform/Runtime/CodePages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lq {
namespace {

const std::uintptr_t pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));

/// A mapping of a file, as the kernel lists it with its own counts.
struct FileMapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    off_t offset = 0;
    ino_t inode = 0;
    std::string path;
    bool isWritable = false;
    std::size_t residentBytes = 0;
    /// Pages that a write copied out of the file, which only the process holds, in memory or in swap: a file's own
    /// pages are never swapped, only dropped.
    std::size_t copiedBytes = 0;

    [[nodiscard]] std::size_t pageOfFile(std::uintptr_t address) const {
        return static_cast<std::size_t>(offset) / pageSize + (address - start) / pageSize;
    }
    [[nodiscard]] std::string_view fileName() const { return std::string_view{path}.substr(path.rfind('/') + 1); }
    /// Whether some pages are resident and every one is the file's own: a writable mapping, or one with a copied page,
    /// holds what the file does not, and dropping it would lose that.
    [[nodiscard]] bool hasPagesToGiveBack() const { return !isWritable && copiedBytes == 0 && residentBytes > 0; }
};

bool startsWithAnyOf(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [name](std::string_view prefix) { return name.starts_with(prefix); });
}

/// Whether `status` is of the file that `mapping` maps, and a plain one: a device's memory is left alone.
bool isTheFileMapped(const struct stat& status, const FileMapping& mapping) {
    return status.st_ino == mapping.inode && S_ISREG(status.st_mode);
}

std::vector<FileMapping> fileMappings() {
    std::vector<FileMapping> mappings;
    std::ifstream smaps{"/proc/self/smaps"};
    bool isFile = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields{line};
        std::string first;
        fields >> first;
        if (const auto dash = first.find('-'); dash != std::string::npos && !first.ends_with(':')) {
            FileMapping mapping;
            std::string permissions;
            std::string device;
            fields >> permissions >> std::hex >> mapping.offset >> device >> std::dec >> mapping.inode;
            mapping.start = std::stoull(first.substr(0, dash), nullptr, 16);
            mapping.end = std::stoull(first.substr(dash + 1), nullptr, 16);
            mapping.isWritable = permissions.find('w') != std::string::npos;
            std::getline(fields >> std::ws, mapping.path);
            // A file that was replaced or removed since it was mapped has no name to reach its cache by.
            isFile = mapping.inode != 0 && mapping.path.starts_with('/') && !mapping.path.ends_with(" (deleted)");
            if (isFile)
                mappings.push_back(std::move(mapping));
        } else if (isFile && (first == "Rss:" || first == "Anonymous:" || first == "Swap:")) {
            std::size_t kilobytes = 0;
            fields >> kilobytes;
            (first == "Rss:" ? mappings.back().residentBytes : mappings.back().copiedBytes) += kilobytes * 1024;
        }
    }
    return mappings;
}

/// Which of the mapping's pages are in the process's page tables, as the kernel tells anyone of their own process.
std::vector<bool> presentPages(int pageMap, const FileMapping& mapping) {
    const std::size_t count = (mapping.end - mapping.start) / pageSize;
    std::vector<std::uint64_t> entries(count);
    const auto bytes = static_cast<ssize_t>(count * sizeof(std::uint64_t));
    if (pread(pageMap, entries.data(), static_cast<std::size_t>(bytes),
              static_cast<off_t>(mapping.start / pageSize * sizeof(std::uint64_t))) != bytes)
        return {};
    std::vector<bool> present(count);
    for (std::size_t index = 0; index < count; ++index)
        present[index] = (entries[index] >> 63) & 1;
    return present;
}

/// Whether pages of a file that was in use already may go: those of the toolkit and of the text and font libraries,
/// which the audio thread never runs. The main thread and the toolkit's own threads (its D-Bus connection's, the
/// display connection's) do, and read again what they run of them at no cost to the sound; a page that the audio
/// thread ran for the first time since would be read from the disk again in its next cycle, too late for it.
bool mayGoFromFileInUse(const FileMapping& mapping) {
    return startsWithAnyOf(mapping.fileName(), {"libQt6", "libicu", "libharfbuzz", "libfreetype", "libfontconfig"});
}

/// Whether `mapping` is of the sound server's library or of one of its plugins or modules, which the audio thread runs.
/// They are loaded whenever the audio path needs them (a stream for the alerts, a path built anew after the server came
/// back), which may be while a window is open; their pages always stay.
bool isSoundServerCode(const FileMapping& mapping) {
    return mapping.path.find("/spa-0.2/") != std::string::npos ||
           mapping.path.find("/pipewire-0.3/") != std::string::npos ||
           startsWithAnyOf(mapping.fileName(), {"libpipewire", "libspa"});
}

/// Whether the audio thread may run `mapping`'s code: the sound server's, the C and C++ runtime's, or the program's
/// own, which is the file of `ownCode`.
bool mayBeRunByTheAudioThread(const FileMapping& mapping, ino_t ownCode) {
    return mapping.inode == ownCode || isSoundServerCode(mapping) ||
           startsWithAnyOf(mapping.fileName(), {"libc.so", "libm.so", "libstdc++.so", "libgcc_s.so", "ld-linux"});
}

/// Whether `mapping`'s name still leads to the file that it maps, and that is a plain file.
bool isPlainFileOf(const FileMapping& mapping) {
    struct stat status {};
    return stat(mapping.path.c_str(), &status) == 0 && isTheFileMapped(status, mapping);
}

/// For each file, by its inode, the pages of it that were resident when the code in use was noted; none before then.
std::optional<std::map<ino_t, std::vector<bool>>>& codeInUse() {
    static std::optional<std::map<ino_t, std::vector<bool>>> pages;
    return pages;
}

/// Drops what of `mapping`'s part of its file is cached and mapped by no process. The cache keeps a file in blocks of
/// up to some megabytes, each of which stays while any page of it is mapped, and holds pages that were read ahead and
/// never mapped; so the whole part is asked for, which leaves every page that the program still maps where it is.
void forgetCached(const FileMapping& mapping, int file) {
    posix_fadvise(file, mapping.offset, static_cast<off_t>(mapping.end - mapping.start), POSIX_FADV_DONTNEED);
}

/// The file that `mapping` maps, or -1 if its name now leads to another, whose cache is none of ours, or if it is not a
/// plain file: a device's memory is left alone.
int openMapped(const FileMapping& mapping) {
    const int file = open(mapping.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (file >= 0 && (fstat(file, &status) != 0 || !isTheFileMapped(status, mapping))) {
        close(file);
        return -1;
    }
    return file;
}

}  // namespace

void noteCodeInUse() {
    codeInUse().reset();
    const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    // Without the page tables nothing can be told apart, and nothing is given back.
    if (pageMap < 0)
        return;
    auto& inUse = codeInUse().emplace();
    for (const FileMapping& mapping : fileMappings()) {
        std::vector<bool>& pages = inUse[mapping.inode];
        const std::vector<bool> present = presentPages(pageMap, mapping);
        for (std::size_t index = 0; index < present.size(); ++index) {
            if (!present[index])
                continue;
            const std::size_t page = mapping.pageOfFile(mapping.start + index * pageSize);
            if (pages.size() <= page)
                pages.resize(page + 1);
            pages[page] = true;
        }
    }
    close(pageMap);
}

std::size_t returnLaterCode() {
    if (!codeInUse())
        return 0;
    const auto& inUse = *codeInUse();
    const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pageMap < 0)
        return 0;
    std::size_t returned = 0;
    for (const FileMapping& mapping : fileMappings()) {
        if (!mapping.hasPagesToGiveBack() || isSoundServerCode(mapping))
            continue;
        const auto noted = inUse.find(mapping.inode);
        if (noted != inUse.end() && !mayGoFromFileInUse(mapping))
            continue;
        const auto wasInUse = [&](std::size_t page) {
            return noted != inUse.end() && page < noted->second.size() && noted->second[page];
        };
        const std::vector<bool> present = presentPages(pageMap, mapping);
        const auto isLater = [&](std::size_t index) {
            return index < present.size() && present[index] &&
                   !wasInUse(mapping.pageOfFile(mapping.start + index * pageSize));
        };
        bool hasLater = false;
        for (std::size_t index = 0; index < present.size() && !hasLater; ++index)
            hasLater = isLater(index);
        const int file = hasLater ? openMapped(mapping) : -1;
        if (file < 0)
            continue;
        // The kernel reclaims a file's pages on request only for a process that owns the file or may write it, which
        // a program never may of the system's libraries; so they are let go of, and then dropped from the cache.
        std::size_t dropped = 0;
        std::uintptr_t runStart = 0;
        for (std::size_t index = 0; index <= present.size(); ++index) {
            const std::uintptr_t address = mapping.start + index * pageSize;
            if (isLater(index) && runStart == 0)
                runStart = address;
            if (!isLater(index) && runStart != 0) {
                if (madvise(reinterpret_cast<void*>(runStart), address - runStart, MADV_DONTNEED) == 0)
                    dropped += address - runStart;
                runStart = 0;
            }
        }
        if (dropped > 0)
            forgetCached(mapping, file);
        close(file);
        returned += dropped;
    }
    close(pageMap);
    return returned;
}

std::size_t returnStartingCode() {
    const std::vector<FileMapping> mappings = fileMappings();
    const auto ownAddress = reinterpret_cast<std::uintptr_t>(&returnStartingCode);
    const auto own = std::ranges::find_if(mappings, [ownAddress](const FileMapping& mapping) {
        return mapping.start <= ownAddress && ownAddress < mapping.end;
    });
    const ino_t ownCode = own == mappings.end() ? 0 : own->inode;
    std::size_t returned = 0;
    for (const FileMapping& mapping : mappings) {
        if (!mapping.hasPagesToGiveBack() || mayBeRunByTheAudioThread(mapping, ownCode) || !isPlainFileOf(mapping))
            continue;
        if (madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0)
            returned += mapping.residentBytes;
    }
    return returned;
}

}  // namespace lq
