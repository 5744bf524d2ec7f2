#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExporter.h"

#include "Lumaquintrel/Studio/Shell/Presenting/QtText.h"
#include "Platform/Storage/FileError.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QWindow>

namespace lq {

PresetExporter::~PresetExporter() {
    close();
}

void PresetExporter::ask(QWindow& over, PresetExportDocument document, const std::string& suggestedName,
                         Finished finished) {
    close();
    auto* dialog = new QFileDialog;
    dialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("Export Preset");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setMimeTypeFilters({toQt(PresetExportDocument::contentType)});
    dialog->setDefaultSuffix(toQt(PresetExportDocument::fileExtension));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog->setDirectory(QDir{documents}.exists() ? documents : QDir::homePath());
    dialog->selectFile(toQt(suggestedName));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(&over);

    // Shared by both outcomes, so that exactly one of them answers.
    auto answer = std::make_shared<Finished>(std::move(finished));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [this, answer, document = std::move(document)](const QString& file) {
                         dialog_.clear();
                         const Finished reply = std::exchange(*answer, nullptr);
                         try {
                             document.write(file.toStdString());
                         } catch (const FileError& failure) {
                             reply(false, failure.what());
                             return;
                         }
                         reply(true, std::nullopt);
                     });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [this, answer] {
        dialog_.clear();
        if (const Finished reply = std::exchange(*answer, nullptr))
            reply(false, std::nullopt);
    });
    dialog->open();
}

void PresetExporter::close() {
    if (QFileDialog* dialog = dialog_.data()) {
        dialog->disconnect();
        dialog->deleteLater();
        dialog->close();
    }
    dialog_.clear();
}

}  // namespace lq
