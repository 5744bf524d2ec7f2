#include "Lumaquintrel/Studio/Presets/Import/PresetImporter.h"

namespace lq {

void PresetImporter::ask(QWindow& over, Finished finished) {
    const auto setUp = [](QFileDialog& dialog) {
        dialog.setWindowTitle("Import Preset");
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // A list of filters often comes without an extension, so every file can be chosen; the extension decides
        // how it is read.
        dialog.setNameFilters({"Presets and filter lists (*.json *.JSON *.txt *.TXT)", "All files (*)"});
    };
    question_.ask(over, setUp, std::move(finished));
}

}  // namespace lq
