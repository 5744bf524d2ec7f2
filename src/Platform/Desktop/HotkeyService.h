#pragma once

#include "Platform/Runtime/Signal.h"

#include <cstdint>

namespace lq {

/// A letter with modifiers, as this system's keyboards name them.
struct Hotkey {
    char letter = 'a';  ///< 'a' to 'z'.
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool super = false;

    bool operator==(const Hotkey&) const = default;
};

enum class HotkeyStatus : std::int32_t {
    registered = 0,
    declined = -128,      ///< The desktop, or the user whom it asked, said no.
    noSuchKey = -9879,    ///< The keyboard has no such letter.
    taken = -9878,        ///< By another application.
    unavailable = -9874,  ///< This desktop has no global shortcuts.
};

/// Holds one key combination that works whichever window has the keyboard. Main thread.
class HotkeyService {
public:
    using Answer = std::function<void(HotkeyStatus)>;

    virtual ~HotkeyService() = default;

    /// Gives up what it held. It answers from inside the call or, where the desktop asks the user, much later.
    virtual void registerHotkey(const Hotkey& hotkey, Answer answer) = 0;
    /// An answer that is still to come is dropped.
    virtual void unregisterHotkey() = 0;

    /// Once, however long the keys are held.
    Signal<> pressed;
};

}  // namespace lq
