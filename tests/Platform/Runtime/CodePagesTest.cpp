#include "Platform/Runtime/CodePages.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace lq {
namespace {

const std::size_t pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
constexpr std::size_t pageCount = 64;

/// How many of the pages from `start` on are in this process's page tables.
std::size_t mappedPages(std::uintptr_t start, std::size_t count) {
    std::vector<std::uint64_t> entries(count);
    const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    const auto bytes = static_cast<ssize_t>(count * sizeof(std::uint64_t));
    const bool isRead = pread(pageMap, entries.data(), static_cast<std::size_t>(bytes),
                              static_cast<off_t>(start / pageSize * sizeof(std::uint64_t))) == bytes;
    close(pageMap);
    EXPECT_TRUE(isRead);
    return static_cast<std::size_t>(std::ranges::count_if(entries, [](std::uint64_t entry) { return entry >> 63; }));
}

/// The mapping in which `address` lies, as its first address and its length in pages.
std::pair<std::uintptr_t, std::size_t> mappingAround(std::uintptr_t address) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::uintptr_t start = std::stoull(line.substr(0, line.find('-')), nullptr, 16);
        const std::uintptr_t end = std::stoull(line.substr(line.find('-') + 1), nullptr, 16);
        if (start <= address && address < end)
            return {start, (end - start) / pageSize};
    }
    return {};
}

/// A file of distinct pages, on disk rather than only in the cache (a page not yet written out stays cached), mapped
/// as a library's code is, or as `protection` and `sharing` say; at `name` in a folder of its own.
class MappedFile {
public:
    explicit MappedFile(int protection = PROT_READ | PROT_EXEC, int sharing = MAP_PRIVATE,
                        const std::filesystem::path& name = "code") {
        // A page at a time: a block as large as the file would change where the allocator puts large blocks later.
        const std::filesystem::path path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        std::string page(pageSize, '\0');
        for (std::size_t index = 0; index < pageCount; ++index) {
            page[0] = static_cast<char>('A' + index % 26);
            EXPECT_EQ(write(file_, page.data(), page.size()), static_cast<ssize_t>(page.size()));
        }
        fsync(file_);
        data_ = static_cast<char*>(mmap(nullptr, pageCount * pageSize, protection, sharing, file_, 0));
    }
    ~MappedFile() {
        munmap(data_, pageCount * pageSize);
        close(file_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    [[nodiscard]] char* data() const { return data_; }

    /// Reads every page in, and says whether each held what was written.
    [[nodiscard]] bool readsAsWritten() const {
        bool same = true;
        for (std::size_t page = 0; page < pageCount; ++page)
            same = same && data_[page * pageSize] == static_cast<char>('A' + page % 26);
        return same;
    }

    /// The pages of the file that the process maps now.
    [[nodiscard]] std::size_t mappedPages() const {
        return lq::mappedPages(reinterpret_cast<std::uintptr_t>(data_), pageCount);
    }

    /// The pages of the file that are in memory: for a file of one's own the kernel tells those in its cache, whether
    /// a process maps them or not.
    [[nodiscard]] std::size_t cachedPages() const {
        std::vector<unsigned char> resident(pageCount);
        mincore(data_, pageCount * pageSize, resident.data());
        std::size_t count = 0;
        for (const unsigned char page : resident)
            count += page & 1;
        return count;
    }

private:
    TemporaryFolder folder_;
    int file_ = -1;
    char* data_ = nullptr;
};

TEST(CodePages, CodeMappedLaterGoesFromTheCacheAndReadsTheSameAgain) {
    noteCodeInUse();
    const MappedFile code;
    ASSERT_TRUE(code.readsAsWritten());
    ASSERT_EQ(code.cachedPages(), pageCount);

    EXPECT_GE(returnLaterCode(), pageCount * pageSize);
    EXPECT_EQ(code.cachedPages(), 0U) << "the pages are free, not only out of the process";
    EXPECT_TRUE(code.readsAsWritten());
}

TEST(CodePages, CodeInUseWhenNotedStaysWithThePagesThatItRunsLater) {
    const MappedFile code;
    // Half of it has run, as the audio path's code has before it first plays.
    for (std::size_t page = 0; page < pageCount / 2; ++page)
        ASSERT_NE(code.data()[page * pageSize], '\0');
    noteCodeInUse();
    ASSERT_TRUE(code.readsAsWritten());
    returnLaterCode();
    EXPECT_EQ(code.cachedPages(), pageCount);
}

/// The sound server's library and its plugins run on the audio thread, and are loaded whenever the audio path needs
/// them (a stream for the alerts, a path built after the server came back), which may be while a window is open.
TEST(CodePages, TheSoundServersCodeMappedLaterStays) {
    for (const char* name : {"spa-0.2/audioconvert/libspa-audioconvert.so", "pipewire-0.3/libpipewire-module-rt.so",
                             "libpipewire-0.3.so.0"}) {
        SCOPED_TRACE(name);
        noteCodeInUse();
        const MappedFile code(PROT_READ | PROT_EXEC, MAP_PRIVATE, name);
        ASSERT_TRUE(code.readsAsWritten());
        returnLaterCode();
        EXPECT_EQ(code.cachedPages(), pageCount);
    }
}

TEST(CodePages, CodeThatTheStartRanGoesFromTheProcessButStaysCached) {
    const MappedFile code;
    ASSERT_TRUE(code.readsAsWritten());
    ASSERT_EQ(code.mappedPages(), pageCount);

    EXPECT_GE(returnStartingCode(), pageCount * pageSize);
    EXPECT_EQ(code.mappedPages(), 0U);
    EXPECT_EQ(code.cachedPages(), pageCount) << "the first window finds the pages in the cache";
    EXPECT_TRUE(code.readsAsWritten());
}

/// The audio thread would meet a page that was gone in the middle of a cycle.
TEST(CodePages, CodeThatTheAudioThreadMayRunStaysAfterTheStart) {
    for (const char* name : {"libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1", "ld-linux-x86-64.so.2",
                             "libpipewire-0.3.so.0", "spa-0.2/audioconvert/libspa-audioconvert.so"}) {
        SCOPED_TRACE(name);
        const MappedFile code(PROT_READ | PROT_EXEC, MAP_PRIVATE, name);
        ASSERT_TRUE(code.readsAsWritten());
        returnStartingCode();
        EXPECT_EQ(code.mappedPages(), pageCount);
    }

    // The program's own code, which holds the audio path's, is the file that the function itself lies in.
    const auto [start, count] = mappingAround(reinterpret_cast<std::uintptr_t>(&returnStartingCode));
    ASSERT_GT(count, 0U);
    const std::size_t before = mappedPages(start, count);
    returnStartingCode();
    EXPECT_GE(mappedPages(start, count), before);
}

TEST(CodePages, AMappingThatHoldsWhatTheFileDoesNotIsKept) {
    struct Case {
        const char* why;
        int sharing;
        bool readOnlyAfterWriting;
    };
    const std::function<void()> afterAWindow = [] { returnLaterCode(); };
    const std::function<void()> afterTheStart = [] { returnStartingCode(); };
    for (const auto& [why, sharing, readOnlyAfterWriting] :
         {Case{"a private copy, writable", MAP_PRIVATE, false},
          Case{"a private copy, then read-only", MAP_PRIVATE, true}}) {
        for (const auto& [when, giveBack] :
             {std::pair{"after a window", afterAWindow}, std::pair{"after the start", afterTheStart}}) {
            SCOPED_TRACE(std::string(why) + ", " + when);
            noteCodeInUse();
            const MappedFile mapped(PROT_READ | PROT_WRITE, sharing);
            ASSERT_TRUE(mapped.readsAsWritten());
            for (std::size_t page = 0; page < pageCount; ++page)
                mapped.data()[page * pageSize + 1] = 'w';
            if (readOnlyAfterWriting)
                mprotect(mapped.data(), pageCount * pageSize, PROT_READ);
            giveBack();
            std::size_t kept = 0;
            for (std::size_t page = 0; page < pageCount; ++page)
                kept += mapped.data()[page * pageSize + 1] == 'w';
            EXPECT_EQ(kept, pageCount);
        }
    }
}

}  // namespace
}  // namespace lq
