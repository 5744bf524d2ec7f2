/*
 * Checks the rules that decide whether the app can hear system audio and when to ask again.
 * FirstAudioCheck gathers one sample a second into a verdict, and afterFirstAudioCheck() turns
 * that verdict into a new access value or leaves the old one alone. PromptAnswerWait and
 * AudioPathReentry are tested apart from it, the first as a sequence of events, the second as a
 * comparison of two moments.
 */
#include "AppState/Rules/Access/AudioPathReentry.h"
#include "AppState/Rules/Access/FirstAudioCheck.h"
#include "AppState/Rules/Access/PromptAnswerWait.h"
#include "AppState/Rules/Access/SystemAudioAccess.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using Verdict = FirstAudioCheck::Verdict;
const Verdict waiting = FirstAudioCheck::Waiting{};
const Verdict heard = FirstAudioCheck::Heard{};
const Verdict gaveUp = FirstAudioCheck::GaveUp{};
const Verdict silent = FirstAudioCheck::SilentWhileAnotherAppPlayed{5};

/// One letter for each second: silence while another app (p)lays, or while all is (q)uiet; callbacks (s)talled; sound
/// (h)eard; the pipeline (d)own, down in a (t)ransition, set (a)side, or off the default (o)utput.
Verdict verdictAfter(std::string_view seconds) {
    // Counting starts above zero, so the check has to judge by growth and not by the total.
    std::uint64_t callbacks = 1000;
    FirstAudioCheck check{callbacks};
    for (const char second : seconds) {
        callbacks += second == 's' ? 0 : 94;
        // The letters d, t and a all report a stopped pipeline; only the two flags further down
        // tell them apart.
        check.tick({.isRunning = second != 'd' && second != 't' && second != 'a',
                    .callbackCount = callbacks,
                    .nonZeroBufferCount = second == 'h' ? 1U : 0U,
                    .isFollowingDefaultOutput = second != 'o',
                    .hasPendingOutputTransition = second == 't',
                    .isSetAside = second == 'a'},
                   [&](const auto&) { return second != 'q'; });
    }
    return check.verdict();
}

TEST(FirstAudioCheck, DecidesOnlyOnUnbrokenEvidence) {
    for (const auto& [seconds, expected] : {
             // Silence needs five p seconds in a row, and q, s, d or a between them starts the
             // count again. Being down needs ten d seconds: a transition only pauses that count,
             // so 5 + 4 around "ttt" still waits and 5 + 5 gives up, while q or a resets it. A
             // verdict once reached is final, as "ppppph" and "oh" show.
             std::pair{"pppph", heard},
             {"pppp", waiting},
             {"ppppp", silent},
             {"ppppph", silent},
             {"ppppqpppp", waiting},
             {"ppppspppp", waiting},
             {"ppppdpppp", waiting},
             {"ppppapppp", waiting},
             {"ddddddddd", waiting},
             {"dddddddddd", gaveUp},
             {"dddddtttdddd", waiting},
             {"dddddtttddddd", gaveUp},
             {"dddddqddddd", waiting},
             {"dddddaddddd", waiting},
             {"oh", gaveUp},
         })
        EXPECT_EQ(verdictAfter(seconds), expected) << seconds;
}

TEST(SystemAudioAccess, SilenceNeverUndoesAProof) {
    using Access = SystemAudioAccess;
    EXPECT_EQ(afterFirstAudioCheck(heard, Access::refused), Access::heard);
    EXPECT_EQ(afterFirstAudioCheck(silent, Access::unproven), Access::refused);
    // An empty result means that the stored access value is to stay as it is.
    EXPECT_FALSE(afterFirstAudioCheck(silent, Access::heard));
    EXPECT_FALSE(afterFirstAudioCheck(silent, std::nullopt));
    EXPECT_FALSE(afterFirstAudioCheck(gaveUp, Access::unproven));

    // With false as the first argument only refused wants proof here, not heard or an absent
    // value; true makes even heard want it.
    EXPECT_TRUE(wantsProof(false, Access::refused) && wantsProof(true, Access::heard));
    EXPECT_FALSE(wantsProof(false, Access::heard) || wantsProof(false, std::nullopt));
}

TEST(PromptAnswerWait, APromptThatTookTheFocusIsWaitedOut) {
    using enum PromptAnswerWait::Event;
    using enum PromptAnswerWait::Phase;

    PromptAnswerWait wait{false};
    EXPECT_EQ(wait.handle(graceEnded), waitingForActivation);
    EXPECT_EQ(wait.handle(becameActive), asking);
    // Becoming active again without having lost the focus is no answer.
    EXPECT_EQ(wait.handle(becameActive), asking);
    EXPECT_EQ(wait.handle(resignedActive), askingAfterFocusLeft);
    // The end of the grace period no longer matters once the focus has left; only its return
    // completes the wait.
    EXPECT_EQ(wait.handle(graceEnded), askingAfterFocusLeft);
    EXPECT_EQ(wait.handle(becameActive), answered);

    EXPECT_EQ(PromptAnswerWait{true}.handle(graceEnded), answered) << "no prompt came";
}

TEST(AudioPathReentry, CountsOnlyAComebackOnTheDeviceItLeft) {
    using UID = std::optional<std::string_view>;
    constexpr AudioPathReentry comeback{.wasRunning = false, .isRunning = true};
    EXPECT_TRUE(comeback.isReentryOnSameDevice(UID{"speakers"}, UID{"speakers"}));
    EXPECT_FALSE(comeback.isReentryOnSameDevice(UID{"speakers"}, UID{"headphones"}));
    EXPECT_FALSE(comeback.isReentryOnSameDevice(std::nullopt, UID{"speakers"}));
    EXPECT_FALSE(comeback.isReentryOnSameDevice(UID{"speakers"}, std::nullopt));
    // Two empty optionals compare equal in C++, so an unknown device has to be ruled out before
    // the two are compared.
    EXPECT_FALSE(comeback.isReentryOnSameDevice(std::nullopt, std::nullopt));

    // The three remaining combinations are no comeback, even with the same device on both sides.
    for (const auto& [wasRunning, isRunning] : {std::pair{true, true}, {true, false}, {false, false}}) {
        const AudioPathReentry still{.wasRunning = wasRunning, .isRunning = isRunning};
        EXPECT_FALSE(still.isReentry() || still.isReentryOnSameDevice(UID{"speakers"}, UID{"speakers"}))
            << wasRunning << isRunning;
    }
}

}  // namespace

}  // namespace lq
