#include "Lumaquintrel/Studio/Shell/Welcome/LicensePresenter.h"

#include "AppState/Rules/Welcome/LicenseAgreement.h"

namespace lq {
namespace {

QVariantMap block(const char* kind, const std::string& text) {
    return {{"kind", kind}, {"text", toQt(text)}};
}

}  // namespace

QString LicensePresenter::title() {
    return toQt(LicenseAgreement::document().title);
}

QString LicensePresenter::lastUpdated() {
    return toQt(LicenseAgreement::document().lastUpdated);
}

QString LicensePresenter::intro() {
    return toQt(LicenseAgreement::document().intro);
}

QVariantList LicensePresenter::blocks() {
    QVariantList blocks;
    for (const LicenseDocument::Section& section : LicenseAgreement::document().sections) {
        blocks.append(block("heading", std::to_string(section.number) + ". " + section.title));
        for (const LicenseDocument::Block& each : section.blocks) {
            if (const auto* paragraph = std::get_if<LicenseDocument::Paragraph>(&each))
                blocks.append(block("paragraph", paragraph->text));
            else if (const auto* bold = std::get_if<LicenseDocument::BoldParagraph>(&each))
                blocks.append(block("bold", bold->text));
            else
                for (const std::string& item : std::get<LicenseDocument::Bullets>(each).items)
                    blocks.append(block("bullet", "•  " + item));
        }
    }
    return blocks;
}

QStringList LicensePresenter::introSentences() {
    QStringList sentences;
    for (const std::string& sentence : LicenseAgreement::document().introSentences())
        sentences.append(toQt(sentence));
    return sentences;
}

}  // namespace lq
