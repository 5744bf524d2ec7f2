#include "Lumaquintrel/Services/Icons/DockIconController.h"

#include "Lumaquintrel/DivuduvoControls/Glyphs/Artwork.h"

#include <QGuiApplication>
#include <QIcon>

namespace lq {
namespace {

constexpr int artworkSide = 512;
/// Task bars pick the nearest size, and some of them scale badly.
constexpr std::array iconSides{16, 24, 32, 48, 64, 128, 256};

QIcon iconOf(const QImage& artwork) {
    QIcon icon;
    for (const int side : iconSides)
        icon.addPixmap(QPixmap::fromImage(artwork.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

}  // namespace

DockIconController::Artwork DockIconController::builtInArtwork() {
    Artwork artwork{{DockIconChoice::black, appIconImage("AppIconBlack", artworkSide)},
                    {DockIconChoice::navyEnamel, appIconImage("AppIconNavy", artworkSide)}};
    std::erase_if(artwork, [](const auto& entry) { return entry.second.isNull(); });
    return artwork;
}

DockIconController::DockIconController(Preferences& preferences, std::function<Artwork()> loadArtwork)
    : store_(preferences), loadArtwork_(std::move(loadArtwork)), selection_(store_.load()) {}

const DockIconController::Artwork& DockIconController::artwork() {
    if (!artwork_)
        artwork_ = loadArtwork_();
    return *artwork_;
}

void DockIconController::choose(DockIconChoice choice) {
    if (apply(choice)) {
        selection_ = choice;
        store_.save(choice);
    }
    changed();
}

void DockIconController::applySelection() {
    if (!apply(selection_) && apply(DockIconChoice::black))
        errorMessage_ = "Navy enamel artwork could not be loaded. Using Black.";
    changed();
}

bool DockIconController::apply(DockIconChoice choice) {
    // Every opening of the Studio applies the selection. The icon stays: a new one would draw the artwork again, and
    // leave the sizes of the one before in the toolkit's pixmap cache.
    if (applied_ == choice) {
        errorMessage_.reset();
        return true;
    }
    const auto drawing = artwork().find(choice);
    const bool isMissing = drawing == artwork().end();
    if (isMissing && presentation(choice, false) == DockIconPresentation::navyEnamel) {
        errorMessage_ = "Navy enamel artwork could not be loaded.";
        return false;
    }
    // Without an icon of ours the desktop takes the one of the installed entry.
    QGuiApplication::setWindowIcon(isMissing ? QIcon() : iconOf(drawing->second));
    applied_ = choice;
    errorMessage_.reset();
    return true;
}

}  // namespace lq
