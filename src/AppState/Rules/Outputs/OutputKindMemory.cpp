/*
 * Merges observed kinds into the remembered ones and reports whether that altered anything.
 */
#include "AppState/Rules/Outputs/OutputKindMemory.h"

namespace lq {

std::optional<OutputKind> OutputKindMemory::kind(const std::string& uid) const {
    const auto found = kinds_.find(uid);
    return found != kinds_.end() ? std::optional{found->second} : std::nullopt;
}

bool OutputKindMemory::remember(const Kinds& observed) {
    bool changed = false;
    for (const auto& [uid, seen] : observed) {
        // An unknown UID gives nullopt, which differs from every kind, so new outputs count as
        // changes too.
        if (!uid.empty() && kind(uid) != seen) {
            kinds_[uid] = seen;
            changed = true;
        }
    }
    return changed;
}

}  // namespace lq
