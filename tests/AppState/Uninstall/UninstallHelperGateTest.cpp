/*
 * Checks the start of the uninstall helper and its talk with the parent process. The command line
 * yields the parent's process ID, short text lines carry the words between the two, and the gate
 * turns lines, the parent's exit, closed input and a time-out into actions. The gate remembers
 * what it has seen, so the same event can lead to different actions depending on what came before.
 */
#include "AppState/Uninstall/UninstallCommandLine.h"
#include "AppState/Uninstall/UninstallHelperGate.h"
#include "AppState/Uninstall/UninstallLine.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using Gate = UninstallHelperGate;
using Action = Gate::Action;

TEST(UninstallCommandLine, OnlyAPlausibleParentAfterTheFirstSwitchMakesAHelper) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::int32_t> parent;
    };
    const std::string program = "/p/lumaquintrel";
    const std::string helper = "--uninstall-helper";
    // The value after the first switch decides alone: "x" yields nothing although a valid "9"
    // follows a second switch. The whole value must be a number from 2 up to 2147483647, the
    // largest std::int32_t, with at most one plus sign; 0, 1 and negative numbers are turned down.
    for (const auto& [arguments, parent] : {
             Case{{program, helper, "42"}, 42},
             {{program, helper, "+42"}, 42},
             {{program, helper, "2", "more"}, 2},
             {{program, "--other", helper, "7", helper, "9"}, 7},
             {{program, helper, "x", helper, "9"}, std::nullopt},
             {{helper, "5"}, 5},
             {{program, helper, "1"}, std::nullopt},
             {{program, helper, "0"}, std::nullopt},
             {{program, helper, "-5"}, std::nullopt},
             {{program, helper, "12x"}, std::nullopt},
             {{program, helper, "++3"}, std::nullopt},
             {{program, helper, ""}, std::nullopt},
             {{program, helper, "99999999999"}, std::nullopt},
             {{program, helper, "2147483647"}, 2147483647},
             {{program, helper}, std::nullopt},
             {{program}, std::nullopt},
         }) {
        std::string line;
        for (const std::string& argument : arguments)
            line += argument + " ";
        EXPECT_EQ(uninstallHelperParentID(arguments), parent) << line;
    }
}

// White space around the word is ignored, "\r" included, but the rest must match in full and in
// case, so "Go", "gone" and "go on" do not count.
TEST(UninstallLine, OnlyTheExactWordsCountAfterTrimming) {
    struct Case {
        const char* text;
        std::optional<UninstallLine> line;
    };
    for (const auto& [text, line] : {Case{"go\n", UninstallLine::go},
                                     {"  go \r\n", UninstallLine::go},
                                     {"armed\n", UninstallLine::armed},
                                     {"armed", UninstallLine::armed},
                                     {"Go\n", std::nullopt},
                                     {"go on\n", std::nullopt},
                                     {"gone\n", std::nullopt},
                                     {"\n", std::nullopt},
                                     {"", std::nullopt}}) {
        EXPECT_EQ(readUninstallLine(text), line) << '"' << text << '"';
    }
    // Whatever one side writes the other must be able to read, so both words are sent through
    // wireText and back.
    for (const UninstallLine line : {UninstallLine::armed, UninstallLine::go})
        EXPECT_EQ(readUninstallLine(wireText(line)), line);
    EXPECT_EQ(wireText(UninstallLine::armed), "armed\n");
}

TEST(UninstallHelperGate, RunsOnlyOnceItHasBothGoAndTheParentsExit) {
    const Gate::Event go = Gate::Line{" go\r\n"};
    const Gate::Event exited = Gate::ParentExited{};
    const Gate::Event closed = Gate::StdinClosed{};
    const Gate::Event timeout = Gate::GoTimeout{};
    const Gate::Event other = Gate::Line{"hello\n"};
    struct Case {
        const char* why;
        // Each event yields exactly one action, so both lists of a case must have the same length.
        std::vector<Gate::Event> events;
        std::vector<Action> actions;
    };
    using enum Gate::Action;
    // Go and the parent's exit may come in either order, and run is returned once, by whichever
    // completes the pair. Closed input ends the helper only before go: after it, {go, closed,
    // exited} still gives wait, wait, run. A time-out ends it only between go and the exit. Once
    // exitUnchanged has been returned, later events yield just wait.
    const Case cases[] = {
        {"the parent goes, then go", {exited, go}, {wait, run}},
        {"go, then the parent goes", {go, exited}, {wait, run}},
        {"go, the input closes as the parent quits, then it has gone", {go, closed, exited}, {wait, wait, run}},
        {"the input closes without go", {closed, exited, go}, {exitUnchanged, wait, wait}},
        {"the parent dies without go", {exited, other, timeout}, {wait, wait, wait}},
        {"the parent lives on after go", {go, timeout, exited}, {wait, exitUnchanged, wait}},
        {"a time-out after both", {exited, other, go, timeout}, {wait, wait, run, wait}},
        {"a second go once running", {go, exited, go}, {wait, run, wait}},
        {"other lines after go", {go, other, exited}, {wait, wait, run}},
        {"a time-out without go", {timeout, go, exited}, {wait, wait, run}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The gate keeps its state between events, so each case needs a new one.
        Gate gate;
        std::vector<Action> actions;
        for (const Gate::Event& event : c.events)
            actions.push_back(gate.handle(event));
        EXPECT_EQ(actions, c.actions);
    }
}

}  // namespace
}  // namespace lq
