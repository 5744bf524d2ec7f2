/*
 * Gathers who the process is and which system it runs on; both identifiers are the same constant,
 * and the system's description pairs the distribution with the kernel release.
 */
#include "Platform/Audio/HostIdentity.h"

#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Storage/Bundle.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

namespace lq {
namespace {

std::string distributionName() {
    constexpr std::string_view key = "PRETTY_NAME=";
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line.starts_with(key)) {
            std::string name;
            // `std::quoted` strips the quotes and keeps the spaces inside them; a value without
            // quotes would end at its first space.
            std::istringstream(line.substr(key.size())) >> std::quoted(name);
            return name;
        }
    }
    return "Linux";
}

std::string describeOperatingSystem() {
    utsname system{};
    // When `uname` fails, only the distribution is named.
    return uname(&system) == 0 ? distributionName() + ", kernel " + system.release : distributionName();
}

}  // namespace

HostIdentity HostIdentity::current() {
    return {.processID = getpid(),
            .bundleIdentifier = std::string(applicationIdentifier),
            .launchServicesIdentifier = std::string(applicationIdentifier),
            .bundlePath = Bundle::path(),
            .operatingSystemVersion = describeOperatingSystem()};
}

}  // namespace lq
