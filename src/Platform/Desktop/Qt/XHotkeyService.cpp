/*
 * Turns a shortcut into a set of key and modifier pairs, grabs each pair on the root window, and
 * reports a press that matches one of them. The same set serves to grab, to recognise a press and
 * to tell whether a new keyboard mapping changes anything. `hotkey_` is set only after a
 * successful registration, and without it events are ignored.
 */
#include "Platform/Desktop/Qt/XHotkeyService.h"

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <vector>

namespace lq {
namespace {

using KeySymbols = std::unique_ptr<xcb_key_symbols_t, void (*)(xcb_key_symbols_t*)>;

/// Where a second layout has the symbol on another key, the first layout's key is the one.
std::vector<xcb_keycode_t> keysOf(const KeySymbols& symbols, xcb_keysym_t symbol) {
    const XReply<xcb_keycode_t> found(xcb_key_symbols_get_keycode(symbols.get(), symbol));
    std::vector<xcb_keycode_t> inFirstLayout;
    std::vector<xcb_keycode_t> inOthers;
    // A null list leaves both vectors empty, and so the result. Column 0 is the unshifted symbol
    // of the first layout.
    for (const xcb_keycode_t* key = found.get(); key && *key != XCB_NO_SYMBOL; ++key)
        (xcb_key_symbols_get_keysym(symbols.get(), *key, 0) == symbol ? inFirstLayout : inOthers).push_back(*key);
    return inFirstLayout.empty() ? inOthers : inFirstLayout;
}

/// The modifier bit that one of the keys sets; 0 when none does.
int modifierOf(xcb_connection_t* connection, const std::vector<xcb_keycode_t>& keys) {
    const XReply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (!mapping)
        return 0;
    const xcb_keycode_t* first = xcb_get_modifier_mapping_keycodes(mapping.get());
    const xcb_keycode_t* last = first + xcb_get_modifier_mapping_keycodes_length(mapping.get());
    const xcb_keycode_t* found = std::find_first_of(first, last, keys.begin(), keys.end());
    // The mapping lists the keys of eight modifiers in turn, each with the same number of places.
    // With 4 places each, a key found at index 17 belongs to modifier 17 / 4 = 4, whose bit is 1
    // << 4 = 16, `XCB_MOD_MASK_2`.
    return found == last ? 0 : 1 << ((found - first) / mapping->keycodes_per_modifier);
}

int modifiersOf(const Hotkey& hotkey) {
    return (hotkey.control ? XCB_MOD_MASK_CONTROL : 0) | (hotkey.alt ? XCB_MOD_MASK_1 : 0) |
           (hotkey.shift ? XCB_MOD_MASK_SHIFT : 0) | (hotkey.super ? XCB_MOD_MASK_4 : 0);
}

}  // namespace

XHotkeyService::XHotkeyService()
    : events_(connection_.event.connect([this](int kind, const auto& event) { handle(kind, event); })) {}

void XHotkeyService::registerHotkey(const Hotkey& hotkey, Answer answer) {
    // The old shortcut goes first, so it is gone even when the new one cannot be had.
    unregisterHotkey();
    const HotkeyStatus status = connection_.isOpen() ? grab(grabsFor(hotkey)) : HotkeyStatus::unavailable;
    if (status == HotkeyStatus::registered)
        hotkey_ = hotkey;
    answer(status);
}

void XHotkeyService::unregisterHotkey() {
    hotkey_.reset();
    ungrab();
}

XHotkeyService::Grabs XHotkeyService::grabsFor(const Hotkey& hotkey) const {
    // Read anew on each call, so that after a change of layout the present keys are found.
    const KeySymbols symbols(xcb_key_symbols_alloc(connection_.get()), xcb_key_symbols_free);
    if (!symbols)
        return {};

    // The server counts the locks among the modifiers, so each of their combinations needs a grab.
    const int capsLock = XCB_MOD_MASK_LOCK;
    const int numLock = modifierOf(connection_.get(), keysOf(symbols, XK_Num_Lock));
    const int scrollLock = modifierOf(connection_.get(), keysOf(symbols, XK_Scroll_Lock));
    Grabs grabs;
    // The letter must be lower case, as it is counted from 'a': 'c' gives `XK_a` + 2, which is
    // `XK_c`.
    for (const xcb_keycode_t key : keysOf(symbols, static_cast<xcb_keysym_t>(XK_a + hotkey.letter - 'a'))) {
        // With three distinct lock bits this makes eight pairs for each key. A lock without a
        // modifier has bit 0, and the set drops the duplicates that follow: without Scroll Lock
        // four pairs remain.
        for (const int locks : {0, capsLock, numLock, capsLock | numLock}) {
            grabs.emplace(key, modifiersOf(hotkey) | locks);
            grabs.emplace(key, modifiersOf(hotkey) | locks | scrollLock);
        }
    }
    return grabs;
}

HotkeyStatus XHotkeyService::grab(Grabs grabs) {
    ungrab();
    grabs_ = std::move(grabs);
    for (const auto& [key, modifiers] : grabs_) {
        const auto request = xcb_grab_key_checked(connection_.get(), false, connection_.root(), modifiers, key,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // All or nothing: one refused pair releases those already grabbed, or the shortcut would
        // work only in some states of the locks. `XCB_ACCESS` means that another client holds the
        // same pair.
        if (const XReply<xcb_generic_error_t> error{xcb_request_check(connection_.get(), request)}) {
            ungrab();
            return error->error_code == XCB_ACCESS ? HotkeyStatus::taken : HotkeyStatus::declined;
        }
    }
    // Empty when no key gives the letter, or when the key symbols could not be read.
    return grabs_.empty() ? HotkeyStatus::noSuchKey : HotkeyStatus::registered;
}

void XHotkeyService::ungrab() {
    // The set is emptied even when the connection has failed, since there is then no server to
    // ask.
    if (std::exchange(grabs_, {}).empty() || !connection_.isOpen())
        return;
    // Waited for, so that the keys are free when it returns.
    const auto request = xcb_ungrab_key_checked(connection_.get(), XCB_GRAB_ANY, connection_.root(), XCB_MOD_MASK_ANY);
    const XReply<xcb_generic_error_t> ignored(xcb_request_check(connection_.get(), request));
}

void XHotkeyService::handle(int kind, const xcb_generic_event_t& event) {
    if (!hotkey_)
        return;
    if (kind == XCB_MAPPING_NOTIFY) {
        // An unchanged set keeps its grabs. A grab that fails here leaves `grabs_` empty but
        // `hotkey_` set, so a later mapping event tries again.
        if (Grabs wanted = grabsFor(*hotkey_); wanted != grabs_)
            grab(std::move(wanted));
        return;
    }

    // While the keys are down all others come here too. A held key repeats as a release and a press of the same time.
    const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
    // Pointer buttons start at bit 8: Control with the first button held is 0x104, and 0x04 is
    // left to compare.
    constexpr std::uint16_t withoutPointerButtons = 0xff;
    // A release at 5000 followed by a press at 5000 is a repeat and is passed over; a press at
    // 5200 counts. Before the first release the optional is empty and equals no time.
    if (kind == XCB_KEY_RELEASE)
        lastRelease_ = key.time;
    else if (kind == XCB_KEY_PRESS && key.time != lastRelease_ &&
             grabs_.contains({key.detail, key.state & withoutPointerButtons}))
        pressed();
}

}  // namespace lq
