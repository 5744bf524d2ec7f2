#include "Platform/Desktop/ReopenChannel.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <string>

namespace lq {
namespace {

/// The launcher sets it, and the toolkit reads it when a window asks for the focus.
constexpr const char* activationTokenVariable = "XDG_ACTIVATION_TOKEN";

}  // namespace

std::optional<ReopenChannel> ReopenChannel::listen(const std::filesystem::path& path) {
    ::unlink(path.c_str());
    if (::mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0)
        return std::nullopt;
    // Open for writing too, or the pipe would read as ended whenever no launch has it open.
    FileDescriptor pipe(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (!pipe)
        return std::nullopt;
    return ReopenChannel(std::move(pipe));
}

bool ReopenChannel::request(const std::filesystem::path& path) {
    // A request is one line: the token, if there is one.
    const char* token = std::getenv(activationTokenVariable);
    const std::string line = std::string(token ? token : "") + '\n';
    const FileDescriptor pipe(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    return pipe && ::write(pipe.get(), line.data(), line.size()) > 0;
}

void ReopenChannel::takeRequests() {
    std::array<char, PIPE_BUF> bytes{};
    const ssize_t count = ::read(pipe_.get(), bytes.data(), bytes.size());
    const std::string lines(bytes.data(), count > 0 ? count : 0);
    if (const std::string token = lines.substr(0, lines.find('\n')); !token.empty())
        ::setenv(activationTokenVariable, token.c_str(), true);
}

}  // namespace lq
