/*
 * Words the login item's state for the settings page, folding the system's reason into a refusal.
 */
#include "AppState/Rules/Settings/LoginItemState.h"

#include "Platform/Text/Strings.h"

namespace lq {
namespace {

std::string refusalSentence(std::string_view reason) {
    std::string clause = trimmed(reason);
    // Drops one full stop, as the sentence adds its own: "Not allowed." gives "macOS refused: Not
    // allowed." A reason of just "." leaves the short form.
    if (clause.ends_with('.'))
        clause.pop_back();
    return clause.empty() ? "macOS refused." : "macOS refused: " + clause + ".";
}

}  // namespace

std::string LoginItemState::words() const {
    switch (kind) {
    case Kind::checking: return "Checking…";
    case Kind::on: return "On";
    case Kind::off: return "Off";
    case Kind::waitingForApproval: return "Waiting for your approval in System Settings.";
    case Kind::refused: return refusalSentence(reason);
    }
    return {};
}

LoginItemState::Caption LoginItemState::caption() const {
    // On and off get a description of the setting; the other states explain themselves through
    // `words`.
    if (kind == Kind::on || kind == Kind::off)
        return {.text = "Opens Lumaquintrel when you log in to your Mac."};
    return {.text = words(), .isError = isRefused()};
}

}  // namespace lq
