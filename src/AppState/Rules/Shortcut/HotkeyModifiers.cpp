#include "AppState/Rules/Shortcut/HotkeyModifiers.h"

#include <utility>

namespace lq {

std::vector<std::string> keyNames(HotkeyModifiers modifiers) {
    using enum HotkeyModifiers;
    std::vector<std::string> result;
    for (const auto& [modifier, name] :
         {std::pair{command, "Ctrl"}, {option, "Alt"}, {shift, "Shift"}, {control, "Super"}}) {
        if (holdsAny(modifiers, modifier))
            result.emplace_back(name);
    }
    return result;
}

}  // namespace lq
