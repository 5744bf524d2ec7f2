/*
 * The desktop is asked afresh on each call, while a name found through a process is remembered and
 * from then on used before the processes are asked again.
 */
#include "Lumaquintrel/Audio/Mixer/AppNames.h"

#include "AppState/Rules/ShownName.h"
#include "Platform/Audio/AudioSystem.h"

namespace lq {

AppDescription AppNames::describe(const std::string& key) {
    if (const auto described = desktop_.describeApp ? desktop_.describeApp(key) : std::nullopt)
        return *described;
    if (const auto known = processNames_.find(key); known != processNames_.end())
        return {known->second};

    // The first process with a name that isn't empty decides. The fallback below isn't remembered,
    // so a later call can still find a better one.
    for (const AudioObjectID process : pipeline_.processObjects(key)) {
        if (const std::string name = audio_.get(process, property::name).valueOr(""); !name.empty())
            return {processNames_[key] = name};
    }
    // A key kept in the preferences may hold anything.
    return {shownName(key)};
}

}  // namespace lq
