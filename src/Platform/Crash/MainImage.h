#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lq {

/// The application's own binary.
struct MainImage {
    std::string build;                ///< The application's build number.
    std::string architecture;         ///< "x86_64" or "arm64"; empty for any other.
    std::optional<std::string> uuid;  ///< The first 32 hexadecimal digits of the linker's build id.
    std::uintptr_t loadAddress = 0;
    std::uintptr_t codeBegin = 0;
    std::uintptr_t codeEnd = 0;

    /// The binary of this process.
    [[nodiscard]] static MainImage current(std::string build);

    /// An address in its code as `addr2line` takes it; none for one in a library. Safe in a signal handler.
    [[nodiscard]] std::optional<std::uintptr_t> offsetOf(std::uintptr_t address) const {
        return address >= codeBegin && address < codeEnd ? std::optional{address - loadAddress} : std::nullopt;
    }
};

}  // namespace lq
