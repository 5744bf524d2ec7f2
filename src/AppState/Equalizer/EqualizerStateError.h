#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace lq {

/// Why an operation on the equalizer's state was refused. `what()` is the sentence for the user.
class EqualizerStateError : public std::runtime_error {
public:
    /// The index that `invalidBand` gives for the preamp.
    static constexpr int preampIndex = -1;

    [[nodiscard]] static EqualizerStateError unsupportedSchemaVersion(std::int64_t version);
    [[nodiscard]] static EqualizerStateError newerFileOnDisk(std::int64_t version);
    [[nodiscard]] static EqualizerStateError invalidPresetID(std::string_view id);
    [[nodiscard]] static EqualizerStateError duplicatePresetID(std::string_view id);
    [[nodiscard]] static EqualizerStateError emptyPresetName(std::string_view id);
    [[nodiscard]] static EqualizerStateError invalidBandCount(std::string_view presetID, std::size_t actual);
    [[nodiscard]] static EqualizerStateError invalidBand(std::string_view presetID, int index);
    [[nodiscard]] static EqualizerStateError missingActivePreset(std::string_view id);
    [[nodiscard]] static EqualizerStateError invalidDeviceProfile(std::string_view deviceUID);
    [[nodiscard]] static EqualizerStateError duplicatePresetName(std::string_view name);
    [[nodiscard]] static EqualizerStateError invalidBuiltInPreset(std::string_view id);
    [[nodiscard]] static EqualizerStateError presetNotEditable(std::string_view id);
    [[nodiscard]] static EqualizerStateError presetModeRequired(EqualizerPresetMode mode);
    [[nodiscard]] static EqualizerStateError invalidPresetName();
    [[nodiscard]] static EqualizerStateError invalidGain();
    [[nodiscard]] static EqualizerStateError invalidPresetFile();

    /// The version of the file, when the trouble is that a newer Lumaquintrel wrote it.
    [[nodiscard]] std::optional<std::int64_t> newerSchemaVersion() const { return newerSchemaVersion_; }

    /// The same case with the same values.
    bool operator==(const EqualizerStateError& other) const;

    EqualizerStateError(const EqualizerStateError&) = default;
    EqualizerStateError& operator=(const EqualizerStateError&) = default;
    /// Defined in the library, so that its type information has one home there, which every catch in the process
    /// names.
    ~EqualizerStateError() override;

private:
    explicit EqualizerStateError(const std::string& sentence, std::optional<std::int64_t> newerSchemaVersion = {})
        : std::runtime_error(sentence), newerSchemaVersion_(newerSchemaVersion) {}

    std::optional<std::int64_t> newerSchemaVersion_;
};

}  // namespace lq
