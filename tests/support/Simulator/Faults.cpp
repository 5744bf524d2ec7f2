/*
 * Logs a call first, so that even one that fails is on record, then tries the faults in the order
 * they were added. The first that matches and is due gives the status.
 */
#include "support/Simulator/Faults.h"

namespace lq {
namespace {

bool matches(const Fault& fault, const CallRecord& call) {
    return fault.call == call.call && (!fault.property || fault.property == call.property) &&
           (!fault.object || fault.object == call.object) &&
           (!fault.objectClass || fault.objectClass == call.objectClass);
}

}  // namespace

std::optional<AudioStatus> Faults::judge(const CallRecord& call) {
    calls_.push_back(call);
    for (Fault& fault : faults_) {
        if (fault.times == 0 || !matches(fault, call))
            continue;
        if (fault.after > 0) {
            // A call counted here can still be struck by a later fault. With `after = 1` and
            // `times = 1`, the first match passes, the second fails and the third passes.
            --fault.after;
            continue;
        }
        --fault.times;
        return fault.status;
    }
    return std::nullopt;
}

}  // namespace lq
