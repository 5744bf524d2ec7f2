/*
 * Reads the process's own CPU clock and its status text in /proc to tell what it costs.
 */
#include "Platform/Runtime/ProcessLoad.h"

#include <ctime>
#include <fstream>
#include <string>

namespace lq::ProcessLoad {

std::optional<Duration> cpuTime() {
    timespec time{};
    if (::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time) != 0)
        return std::nullopt;
    return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec);
}

std::optional<std::uint64_t> footprintBytes() {
    std::ifstream status{"/proc/self/status"};
    status.imbue(std::locale::classic());
    std::optional<std::uint64_t> bytes;
    for (std::string word; status >> word;) {
        std::uint64_t kibibytes = 0;
        // Sums both fields: 2048 and 512 kB give 2621440 bytes. With neither found the result
        // stays absent, not zero.
        if ((word == "RssAnon:" || word == "VmSwap:") && status >> kibibytes)
            bytes = bytes.value_or(0) + kibibytes * 1024;
    }
    return bytes;
}

}  // namespace lq::ProcessLoad
