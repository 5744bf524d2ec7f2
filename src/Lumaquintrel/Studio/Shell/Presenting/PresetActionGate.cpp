/*
 * Compares the draft notice from before a click with the one after its commit, and runs the action
 * only if that has settled.
 */
#include "Lumaquintrel/Studio/Shell/Presenting/PresetActionGate.h"

#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

PresetActionGate::PresetActionGate(const SoundCurve& curve, Scheduler& scheduler, StudioNativeWindow& window)
    : curve_(curve), scheduler_(scheduler), window_(window) {
    subscriptions_.push_back(window.inputBegan.connect([this] { noticeBeforeClick_.reset(); }));
    subscriptions_.push_back(
        window.pressEndsTyping.connect([this] { noticeBeforeClick_ = curve_.draftReplacedNotice(); }));
}

Timer PresetActionGate::commitThenAct(std::function<void()> action) {
    // Read before the editing ends below, as that may raise a new notice. The outer optional is
    // empty when no press ended typing; an empty inner one means that no notice stood then.
    const auto before = std::exchange(noticeBeforeClick_, std::nullopt).value_or(curve_.draftReplacedNotice());
    const int clickCount = window_.clickCount();
    if (window_.isEditingText())
        window_.clearFirstResponder();

    return scheduler_.soon([this, before, clickCount, action = std::move(action)] {
        const auto now = curve_.draftReplacedNotice();
        const bool hasSettled = DraftReplacedNotice::hasSettled(before, now, clickCount, lastHandledDraftNotice_);
        // An unsettled notice is remembered for the next click's judgement.
        lastHandledDraftNotice_ = hasSettled ? std::nullopt : now;
        if (hasSettled)
            action();
    });
}

}  // namespace lq
