/*
 * Builds the detail sentences for outputs that cannot be equalized and for settings files in
 * trouble. For an output, the reason's type selects an Obstacle, whose two fragments are set into
 * one of two frames depending on whether the equalizer is on; call mode skips this and has
 * sentences of its own. The settings functions put the caller's text into fixed wording.
 */
#include "AppState/Rules/Status/StudioNoticeCopy.h"

#include "Platform/Runtime/Overloaded.h"
#include "Platform/Text/Numbers.h"

#include <fmt/core.h>

namespace lq::StudioNoticeCopy {
namespace {

/// What is wrong with an output, and what would end it.
struct Obstacle {
    // A predicate that follows the output's name, without a final full stop. It owns its text
    // because some causes are formatted with numbers.
    std::string cause;
    // A clause that follows "when". It is only a view, so it must point to text that outlives the
    // Obstacle, as the literals below do.
    std::string_view endsWhen;
};

// For "Dock" in mono with the equalizer off: "Dock plays in mono, and the equalizer works on
// stereo outputs only. You can turn it on when you switch to a stereo output."
std::string detailFor(std::string_view name, const Obstacle& obstacle, bool isEqualizerOn) {
    if (isEqualizerOn) {
        return fmt::format("{} {}, so your sound plays without it or your Mixer volumes. They come back when {}.", name,
                           obstacle.cause, obstacle.endsWhen);
    }
    return fmt::format("{} {}. You can turn it on when {}.", name, obstacle.cause, obstacle.endsWhen);
}

// Kept apart from detailFor because call mode usually ends without a change of output, and the
// text can advise on the microphone.
std::string callModeDetail(std::string_view name, bool isEqualizerOn) {
    if (isEqualizerOn) {
        return fmt::format("{} is in call mode, so your sound plays without the equalizer or your Mixer volumes. "
                           "They come back when the headset leaves call mode, usually when the call ends. "
                           "To keep them during calls, choose another microphone in the calling app.",
                           name);
    }
    return fmt::format(
        "{} is in call mode. You can turn the equalizer on when it leaves call mode, usually when the call ends.",
        name);
}

// Shared by the multichannel and mono cases, which differ only in the fact that opens the cause.
Obstacle notStereo(std::string_view fact) {
    return {fmt::format("{}, and the equalizer works on stereo outputs only", fact), "you switch to a stereo output"};
}

Obstacle obstacleOf(Unsupported::Multichannel output) {
    return notStereo(fmt::format("has {} output channels", output.channelCount));
}

Obstacle obstacleOf(Unsupported::Mono) {
    return notStereo("plays in mono");
}

Obstacle obstacleOf(Unsupported::SampleRate rate) {
    // Dividing by 1000.0 keeps the fraction, so 22050 Hz becomes 22.05 rather than 22.
    return {fmt::format("runs at {} kHz, too low for the equalizer", decimalText(rate.hertz / 1000.0, 0, 3)),
            "the device runs at 44.1 kHz or higher"};
}

Obstacle obstacleOf(Unsupported::SampleFormat) {
    return {"uses an audio format the equalizer cannot process", "you switch outputs"};
}

Obstacle obstacleOf(Unsupported::Combined) {
    return {"is a combined device, and the equalizer does not work with combined devices",
            "you switch to a single output"};
}

}  // namespace

std::string unsupportedOutputDetail(std::string_view name, const UnsupportedOutputReason& reason, bool isEqualizerOn) {
    // CallMode matches its own lambda exactly and so is preferred over the generic one. Any
    // further alternative goes to the generic one and needs an obstacleOf overload to compile.
    return std::visit(Overloaded{
                          [&](Unsupported::CallMode) { return callModeDetail(name, isEqualizerOn); },
                          [&](auto other) { return detailFor(name, obstacleOf(other), isEqualizerOn); },
                      },
                      reason);
}

std::string notSavedDetail(std::string_view reason) {
    return fmt::format("Your changes are not being written to disk. {}", reason);
}

std::string unreadableDetail(std::string_view text) {
    return fmt::format("They were kept aside rather than overwritten, and Lumaquintrel started with default presets. "
                       "Your original file is safe. {}",
                       text);
}

// Unlike the text for a file kept aside, this one must warn that new changes are not saved.
std::string leftInPlaceDetail(std::string_view text) {
    return fmt::format("They were left where they are rather than overwritten, and Lumaquintrel started with default "
                       "presets. Changes you make now are not saved while that file is there. {}",
                       text);
}

std::string changedOutsideDetail(std::string_view setAsideName, bool isReplaced) {
    // The format ends without a full stop because both endings supply one.
    return fmt::format("Another program changed them while Lumaquintrel was running. That file was kept aside as "
                       "“{}” rather than overwritten{}",
                       setAsideName, isReplaced ? ", and your current settings were saved in its place." : ".");
}

}  // namespace lq::StudioNoticeCopy
