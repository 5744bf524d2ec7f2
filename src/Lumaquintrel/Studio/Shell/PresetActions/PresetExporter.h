#pragma once

#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExportDocument.h"

#include <QFileDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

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

    PresetExporter() = default;
    PresetExporter(const PresetExporter&) = delete;
    PresetExporter& operator=(const PresetExporter&) = delete;
    ~PresetExporter();

    /// Replaces a dialog that is open. `finished` is called once, when the dialog closes.
    void ask(QWindow& over, PresetExportDocument document, const std::string& suggestedName, Finished finished);
    [[nodiscard]] bool isAsking() const { return dialog_ != nullptr; }

private:
    void close();

    QPointer<QFileDialog> dialog_;
};

}  // namespace lq
