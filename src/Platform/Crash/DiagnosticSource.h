#pragma once

#include "Platform/Runtime/Clocks.h"
#include "Platform/Runtime/Subscription.h"

#include <string>
#include <vector>

namespace lq {

struct Diagnostic {
    std::string callStackTreeJSON;
    std::string build;  ///< Of the application that it happened in.
};

/// What went wrong from `begin` on. Here only hangs are found out: a crash leaves a report instead, and nothing on this
/// system objects to a program's use of the processor or the disk.
struct DiagnosticPayload {
    WallTime begin;
    std::vector<Diagnostic> crashes;
    std::vector<Diagnostic> hangs;
    std::vector<Diagnostic> cpuExceptions;
    std::vector<Diagnostic> diskWriteExceptions;
};

/// Watches the application, but only while it has a subscriber. Main thread.
class DiagnosticSource {
public:
    using Subscriber = std::function<void(const DiagnosticPayload&)>;

    virtual ~DiagnosticSource() = default;

    /// One at a time. The subscription must not outlive the source.
    virtual Subscription subscribe(Subscriber subscriber) = 0;
};

}  // namespace lq
