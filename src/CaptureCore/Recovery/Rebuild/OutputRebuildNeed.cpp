/*
 * Compares the default output, then its format, with what the path knows. `reason` moves along
 * with the reads, so one that throws is reported under the step it belongs to.
 */
#include "CaptureCore/Recovery/Rebuild/OutputRebuildNeed.h"

namespace lq {

std::optional<OutputRebuildNeed> outputRebuildNeed(AudioSystem& audio, const AudioPath& path,
                                                   std::optional<CaptureRebuildReason> forcedReason) {
    auto reason = forcedReason.value_or(CaptureRebuildReason::defaultOutput);
    try {
        const OutputDevice output = readDefaultOutputDevice(audio);
        // The device is read even for a forced reason, so a forced need can also come back as
        // unreadable.
        if (forcedReason || output.id != path.output().id)
            return OutputRebuildNeed{reason};

        reason = CaptureRebuildReason::outputFormat;
        const OutputFormatSignature format = readOutputFormatSignature(audio, output.id);
        const auto& knownFormat = path.formatWatch().signature();
        // Without a known format there is nothing to compare, and no need is reported.
        if (knownFormat && *knownFormat != format)
            return OutputRebuildNeed{reason};
        return std::nullopt;
    } catch (const CapturePipelineError& error) {
        return OutputRebuildNeed{reason, error};
    }
}

}  // namespace lq
