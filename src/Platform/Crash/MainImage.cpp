/*
 * Describes the running program from its ELF program headers in memory: where it was loaded, which
 * addresses hold its code, and a build ID taken from its notes. `current` asks the dynamic linker
 * for the list of loaded binaries and passes the first entry to `describe`.
 */
#include "Platform/Crash/MainImage.h"

#include <fmt/format.h>
#include <link.h>

#include <span>

namespace lq {
namespace {

#if defined(__x86_64__)
constexpr const char* runningArchitecture = "x86_64";
#elif defined(__aarch64__)
constexpr const char* runningArchitecture = "arm64";
#else
constexpr const char* runningArchitecture = "";
#endif

constexpr std::size_t uuidByteCount = 16;

using Segment = ElfW(Phdr);
using NoteHeader = ElfW(Nhdr);

/// A segment of notes holds, for each, a header, its owner's name and its content, the last two padded.
std::optional<std::string> buildIdIn(const Segment& segment, std::uintptr_t loadAddress) {
    // At least the header's own alignment, so a `p_align` of 0 cannot cause a division by zero
    // below.
    const std::uintptr_t alignment = std::max<std::uintptr_t>(segment.p_align, alignof(NoteHeader));
    const auto aligned = [&](std::uintptr_t address) { return (address + alignment - 1) / alignment * alignment; };
    const std::uintptr_t end = loadAddress + segment.p_vaddr + segment.p_memsz;
    for (std::uintptr_t next = loadAddress + segment.p_vaddr; next + sizeof(NoteHeader) <= end;) {
        const auto* note = reinterpret_cast<const NoteHeader*>(next);
        const std::string_view owner{reinterpret_cast<const char*>(note + 1), note->n_namesz};
        // With an alignment of 4, a 12-byte header and the 4-byte name "GNU" with its terminator
        // put the content at `next` + 16. If that is 20 bytes long, the next note starts at `next`
        // + 36.
        const std::uintptr_t content = aligned(next + sizeof(NoteHeader) + note->n_namesz);
        if (note->n_type == NT_GNU_BUILD_ID && owner.starts_with(ELF_NOTE_GNU) && note->n_descsz >= uuidByteCount) {
            // Only the first 16 bytes count, which gives 32 hexadecimal digits; a shorter ID is
            // passed over.
            const std::span bytes{reinterpret_cast<const std::uint8_t*>(content), uuidByteCount};
            return fmt::format("{:02x}", fmt::join(bytes, ""));
        }
        next = aligned(content + note->n_descsz);
    }
    return std::nullopt;
}

void describe(const dl_phdr_info& binary, MainImage& image) {
    image.loadAddress = binary.dlpi_addr;
    for (const Segment& segment : std::span{binary.dlpi_phdr, binary.dlpi_phnum}) {
        // The first build ID found is kept, though a program may have several note segments.
        if (segment.p_type == PT_NOTE && !image.uuid)
            image.uuid = buildIdIn(segment, image.loadAddress);
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0) {
            // Segments are listed in the order of their addresses.
            if (image.codeBegin == 0)
                image.codeBegin = image.loadAddress + segment.p_vaddr;
            // Each later executable segment moves the end, so the range runs from the first to the
            // last, gaps included.
            image.codeEnd = image.loadAddress + segment.p_vaddr + segment.p_memsz;
        }
    }
}

}  // namespace

MainImage MainImage::current(std::string build) {
    MainImage image{.build = std::move(build), .architecture = runningArchitecture};
    // The program itself is listed first, and an answer that is not zero ends the list.
    const auto describeFirst = [](dl_phdr_info* binary, std::size_t, void* into) {
        describe(*binary, *static_cast<MainImage*>(into));
        return 1;
    };
    ::dl_iterate_phdr(describeFirst, &image);
    return image;
}

}  // namespace lq
