#include "Lumaquintrel/Studio/Shell/Presenting/PresetActionGate.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

PresetActionGate::PresetActionGate(AudioController& audio, StudioNativeWindow& window)
    : audio_(audio), window_(window) {
    subscriptions_.push_back(window.inputBegan.connect([this] { noticeBeforeClick_.reset(); }));
    subscriptions_.push_back(
        window.pressEndsTyping.connect([this] { noticeBeforeClick_ = audio_.curve().draftReplacedNotice(); }));
}

Timer PresetActionGate::commitThenAct(std::function<void()> action) {
    const auto before = std::exchange(noticeBeforeClick_, std::nullopt).value_or(audio_.curve().draftReplacedNotice());
    const int clickCount = window_.clickCount();
    if (window_.isEditingText())
        window_.clearFirstResponder();

    return audio_.scheduler().soon([this, before, clickCount, action = std::move(action)] {
        const auto now = audio_.curve().draftReplacedNotice();
        const bool hasSettled = DraftReplacedNotice::hasSettled(before, now, clickCount, lastHandledDraftNotice_);
        lastHandledDraftNotice_ = hasSettled ? std::nullopt : now;
        if (hasSettled)
            action();
    });
}

}  // namespace lq
