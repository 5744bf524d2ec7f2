/*
 * Tests the named pipe by which a later copy of the program asks the running one to reopen. One
 * test follows the pipe from a first listener to its successor, the other offers pipes that a
 * request must refuse. Requests are observed by polling the listener's descriptor, without
 * waiting.
 */
#include "Platform/Desktop/ReopenChannel.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <functional>

namespace lq {
namespace {

namespace fs = std::filesystem;

bool hasRequests(const ReopenChannel& channel) {
    // A timeout of 0 makes poll return at once, so a request has to be in the pipe already.
    pollfd readable{.fd = channel.descriptor(), .events = POLLIN, .revents = 0};
    return ::poll(&readable, 1, 0) == 1;
}

TEST(ReopenChannel, ACopyThatStartsAtTheSameMomentLeavesTheFirstOnesPipe) {
    const TemporaryFolder folder;
    const fs::path path = folder / "instance.reopen";
    std::optional<ReopenChannel> first = ReopenChannel::listen(path);
    ASSERT_TRUE(first);

    EXPECT_FALSE(ReopenChannel::listen(path)) << "the first one listens";
    EXPECT_TRUE(ReopenChannel::request(path));
    EXPECT_TRUE(hasRequests(*first));
    // Empties the pipe, so that the first listener ends with nothing outstanding.
    first->takeRequests();

    // What a copy that has ended leaves behind serves the next one.
    first.reset();
    // With no listener left a request reports failure, even though the path was used before.
    EXPECT_FALSE(ReopenChannel::request(path));
    const std::optional<ReopenChannel> next = ReopenChannel::listen(path);
    ASSERT_TRUE(next);
    EXPECT_TRUE(ReopenChannel::request(path));
    EXPECT_TRUE(hasRequests(*next));
}

TEST(ReopenChannel, OnlyAPipeOfTheUsersOwnIsAsked) {
    const TemporaryFolder folder;
    const fs::path path = folder / "instance.reopen";
    const std::optional<ReopenChannel> live = ReopenChannel::listen(path);
    ASSERT_TRUE(live);

    const auto linked = [&] { fs::create_symlink(path, folder / "other.reopen"); };
    const auto openToOthers = [&] {
        // mkfifo's mode is cut down by the umask: with 022, 0622 would become 0600 and the case
        // would test nothing. The chmod sets the exact bits.
        ASSERT_EQ(::mkfifo((folder / "other.reopen").c_str(), 0622), 0);
        ASSERT_EQ(::chmod((folder / "other.reopen").c_str(), 0622), 0) << "past the umask";
    };
    const auto anotherUsers = [&] {
        ASSERT_EQ(::mkfifo((folder / "other.reopen").c_str(), 0600), 0);
        // Giving a file to another user takes privilege, such as root's, which this case needs.
        ASSERT_EQ(::chown((folder / "other.reopen").c_str(), 65534, 65534), 0);
    };
    for (const auto& [what, make] : {std::pair<const char*, std::function<void()>>{"a link to a live pipe", linked},
                                     {"a pipe that others may open", openToOthers},
                                     {"another user's pipe", anotherUsers}}) {
        SCOPED_TRACE(what);
        // Clears the previous case's pipe; for the link this removes the link itself and leaves
        // the live pipe in place.
        fs::remove(folder / "other.reopen");
        make();
        // Held open for reading, as a neighbour would, so that only the checks refuse it.
        const FileDescriptor reader(::open((folder / "other.reopen").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        // O_NONBLOCK lets the open succeed with no writer present; without a reader, a request
        // could fail for that reason alone.
        ASSERT_TRUE(reader);
        EXPECT_FALSE(ReopenChannel::request(folder / "other.reopen"));
    }
    // The link led to this pipe, so a request that followed it would show up here.
    EXPECT_FALSE(hasRequests(*live));
}

}  // namespace
}  // namespace lq
