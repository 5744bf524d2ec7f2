#pragma once

#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExportDocument.h"
#include "Lumaquintrel/Studio/Shell/Shared/FileQuestion.h"

#include <functional>
#include <optional>
#include <string>

class QWindow;

namespace lq {

/// Asks the user where a preset file goes, with the desktop's own file dialog, and writes it there. The name offered
/// gets the extension from the dialog, which adds it unless the user typed one.
///
/// Main thread. It owns the dialog, which goes when it does.
class PresetExporter {
public:
    /// The error's sentence on failure; nothing when the file was written or the user cancelled.
    using Finished = std::function<void(bool isWritten, std::optional<std::string> failure)>;

    /// Replaces a dialog that is open. `finished` is called once, when the dialog closes.
    void ask(QWindow& over, PresetExportDocument document, const std::string& suggestedName, Finished finished);
    [[nodiscard]] bool isAsking() const { return question_.isAsking(); }

private:
    FileQuestion question_;
};

}  // namespace lq
