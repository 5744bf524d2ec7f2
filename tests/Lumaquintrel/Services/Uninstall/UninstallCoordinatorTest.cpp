/*
 * Checks the handshake by which the application hands its removal to a helper process. ArmedWait
 * judges the helper's output until it can say whether the helper is ready; the coordinator starts
 * the helper, waits for that word, turns the login item off and then writes go. On a failure after
 * the start the helper's input ends without go, so it can quit by itself. Shell scripts play the
 * helper and leave what they received in files, which the tests read back.
 */
#include "Lumaquintrel/Services/LaunchAtLoginController.h"
#include "Lumaquintrel/Services/Uninstall/ArmedWait.h"
#include "Lumaquintrel/Services/Uninstall/UninstallCoordinator.h"
#include "Platform/Runtime/EventLoop.h"
#include "support/Desktop/FakeLoginItem.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lq {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(ArmedWait, DecidesAtTheFirstLineFeedFromEveryPieceSoFar) {
    struct Case {
        std::vector<const char*> reads;
        std::optional<bool> armed;
    };
    // The text is judged when the first line feed arrives, together with all that came in the same
    // read: hello and armed in one read count as armed, while armed in a later read comes too
    // late. Spaces and a carriage return around the word are dropped, and letter case matters.
    for (const auto& [reads, armed] : {Case{{"armed\n"}, true},
                                       {{"arm", "ed\n"}, true},
                                       {{"arm", "ed"}, std::nullopt},
                                       {{"hello\n"}, false},
                                       {{"hello\narmed"}, true},
                                       {{"hello\n", "armed\n"}, false},
                                       {{" armed \r\n"}, true},
                                       {{"Armed\n"}, false}}) {
        ArmedWait wait;
        std::optional<bool> decided;
        std::string all;
        for (const char* bytes : reads) {
            all += bytes;
            if (!decided)
                decided = wait.take(bytes);
        }
        EXPECT_EQ(decided, armed) << all;
    }
}

// The outer optional is empty until the start has ended; the inner one is empty on success and
// holds the message on failure. Both references must outlive the coroutine.
Task<> startInto(UninstallCoordinator& coordinator, std::optional<std::optional<std::string>>& result) {
    std::vector<std::string> extra(1, "extra");
    result = co_await coordinator.start(std::move(extra));
}

/// The application's side against stand-ins for the helper, scripts that note what they were given.
class UninstallCoordinatorTest : public testing::Test {
protected:
    EventLoop loop;
    TemporaryFolder folder;
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    LaunchAtLoginController launchAtLogin{loop, loginItem};
    bool isRemovable = true;

    fs::path helper(const std::string& body) {
        // The script works in the test's folder and notes its arguments before the body runs, so
        // even a body that exits at once leaves them there.
        fs::path script = folder.write("helper", "#!/bin/sh\ncd \"" + folder.path().native() +
                                                     "\"\necho \"$@\" > arguments\n" + body + "\n");
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    std::optional<std::string> start(const fs::path& program, Duration patience = 60s) {
        UninstallCoordinator coordinator(
            loop, launchAtLogin,
            {.isRemovable = [this] { return isRemovable; }, .program = program, .armedPatience = patience});
        std::optional<std::optional<std::string>> result;
        const Job job = loop.spawn(startInto(coordinator, result));
        if (!loop.runUntil([&] { return result.has_value(); }, 60s))
            throw std::runtime_error("the start did not end");
        return *result;
    }

    bool waitForFile(const std::string& name, const std::string& contents) {
        // The script writes on its own time, after start may have returned, and the shell creates
        // a file before filling it, so the contents are awaited and not just the name.
        return loop.runUntil([&] { return fs::exists(folder / name) && contentsOf(folder / name) == contents; }, 60s);
    }
};

TEST_F(UninstallCoordinatorTest, AnArmedHelperIsReleasedWithGoOnceTheLoginItemIsOff) {
    loginItem->current = LoginItem::Status::enabled;
    // The word arrives in two writes, which must be joined before it is judged. Then cat copies
    // its input until the coordinator's end is closed.
    EXPECT_EQ(start(helper("printf 'arm'; sleep 0.05; printf 'ed\\n'; cat > received")), std::nullopt);
    EXPECT_EQ(loginItem->current, LoginItem::Status::notRegistered);
    EXPECT_EQ(contentsOf(folder / "arguments"), fmt::format("--uninstall-helper {} extra\n", ::getpid()));
    EXPECT_TRUE(waitForFile("received", "go\n"));
}

TEST_F(UninstallCoordinatorTest, AHelperThatIsNotReadyIsToldToEndAndNothingIsReleased) {
    struct Case {
        const char* why;
        const char* body;
    };
    for (const auto& [why, body] : {Case{"it could not make a plan", "exit 2"},
                                    {"it says something else", "echo hello; cat > received; echo ended > ended"},
                                    {"it says nothing in time", "cat > received; echo ended > ended"}}) {
        SCOPED_TRACE(why);
        // A file left by the case before would satisfy the wait below at once.
        fs::remove(folder / "ended");
        // A patience that runs out only for the one that says nothing: the others are decided at once.
        const Duration patience = std::string_view(why).find("time") != std::string_view::npos ? 200ms : 60s;
        EXPECT_EQ(start(helper(body), patience), "");
        if (std::string_view(body).find("ended") != std::string_view::npos) {
            EXPECT_TRUE(waitForFile("ended", "ended\n"));
            EXPECT_EQ(contentsOf(folder / "received"), "") << "no go";
        }
    }
}

TEST_F(UninstallCoordinatorTest, EachFailureBeforeGoIsToldInItsOwnWords) {
    isRemovable = false;
    EXPECT_EQ(start(helper("printf 'armed\\n'")), "Lumaquintrel could not confirm which app to remove.");
    EXPECT_FALSE(fs::exists(folder / "arguments")) << "no helper is started";

    isRemovable = true;
    EXPECT_EQ(start(folder / "missing"), "No such file or directory");

    loginItem->current = LoginItem::Status::enabled;
    loginItem->refusal = "The login item is busy.";
    // The helper has said its word by now, so this failure falls between armed and go: its input
    // must end without a release.
    EXPECT_EQ(start(helper("printf 'armed\\n'; cat > received; echo ended > ended")), "The login item is busy.");
    EXPECT_TRUE(waitForFile("ended", "ended\n"));
    EXPECT_EQ(contentsOf(folder / "received"), "");
}

}  // namespace
}  // namespace lq
