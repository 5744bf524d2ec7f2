#pragma once

#include <QFileDialog>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>

class QWindow;

namespace lq {

/// Asks the user for a preset file to import, with the desktop's own file dialog: an exported preset or a list of
/// filters, one file at a time.
///
/// Main thread. It owns the dialog, which goes when it does.
class PresetImporter {
public:
    /// The file chosen; none when the user cancelled.
    using Finished = std::function<void(std::optional<std::filesystem::path> file)>;

    PresetImporter() = default;
    PresetImporter(const PresetImporter&) = delete;
    PresetImporter& operator=(const PresetImporter&) = delete;
    ~PresetImporter();

    /// Replaces a dialog that is open. `finished` is called once, when the dialog closes.
    void ask(QWindow& over, Finished finished);
    [[nodiscard]] bool isAsking() const { return dialog_ != nullptr; }

private:
    void close();

    QPointer<QFileDialog> dialog_;
};

}  // namespace lq
