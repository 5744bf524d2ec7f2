/*
 * Lets the user pick where a prepared preset document goes, then writes it there. One callback
 * sets up the save dialog; the other gets the chosen path, or none, and passes the outcome to
 * `finished`.
 */
#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExporter.h"

#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Platform/Storage/FileError.h"

namespace lq {

void PresetExporter::ask(QWindow& over, PresetExportDocument document, const std::string& suggestedName,
                         Finished finished) {
    const auto setUp = [&suggestedName](QFileDialog& dialog) {
        dialog.setWindowTitle("Export Preset");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setMimeTypeFilters({toQt(PresetExportDocument::contentType)});
        dialog.setDefaultSuffix(toQt(PresetExportDocument::fileExtension));
        dialog.selectFile(toQt(suggestedName));
    };
    const auto write = [document = std::move(document),
                        finished = std::move(finished)](const std::optional<std::filesystem::path>& file) {
        // No path means a cancelled dialog: nothing written, but no failure either, so the caller
        // has no error to show.
        if (!file) {
            finished(false, std::nullopt);
            return;
        }
        try {
            // Only a `FileError` is turned into a failure sentence; another exception would leave
            // this callback.
            document.write(*file);
        } catch (const FileError& failure) {
            finished(false, failure.what());
            return;
        }
        finished(true, std::nullopt);
    };
    question_.ask(over, setUp, write);
}

}  // namespace lq
