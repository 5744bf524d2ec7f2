/*
 * Loads whole gallery pages in a large window, checks that the menus open and that every symbol
 * file draws something, and takes screenshots on the way.
 */
#include "support/Window/WindowTest.h"

#include <QDir>

namespace lq {
namespace {

/// Every control in every look that it can hold. With LUMAQUINTREL_SCREENSHOTS set, these leave pictures to look at.
class Gallery : public WindowTest {
protected:
    void showGallery(const QString& file, QSize size, const QString& properties = {}) {
        const QString folder = QUrl::fromLocalFile(GALLERY_FOLDER).toString();
        // The properties go in together with the source, so the page has its names from the moment
        // it is created and not only after its first bindings have run.
        show(QStringLiteral(R"(Loader { Component.onCompleted: setSource("%1/%2.qml", {%3}) })")
                 .arg(folder, file, properties),
             size);
    }
};

TEST_F(Gallery, EveryControlIsShownWithoutAWarning) {
    showGallery("ControlGallery", {1000, 760});
    key(Qt::Key_Tab);
    screenshot("controls");

    click("actions");
    moveTo(atText("Plays"));
    ASSERT_TRUE(waitUntil([&] { return findText("Recommended") != nullptr; }));
    screenshot("menus");
}

TEST_F(Gallery, EverySymbolLeavesInk) {
    QStringList names = QDir{":/resources/symbols"}.entryList();
    names.replaceInStrings(".svg", "");
    // An empty folder would let the loop below pass without looking at a single symbol.
    ASSERT_FALSE(names.isEmpty());
    showGallery("SymbolGallery", {1000, 760}, "names: ['" + names.join("', '") + "']");

    const QImage picture = window().grabWindow();
    const double scale = window().effectiveDevicePixelRatio();
    for (const QString& name : names) {
        // Item positions are in points but the picture is in pixels: at a scale of 2, a symbol at
        // x 100 begins at pixel 200.
        const QImage symbol = picture.copy(QRectF{at(name, 0, 0) * scale, at(name, 1, 1) * scale}.toRect());
        QImage blank = symbol;
        // The blank starts as a copy of the symbol's own cutout, so size and format agree and only
        // drawn pixels can make the two differ.
        blank.fill(window().color());
        EXPECT_TRUE(symbol != blank) << name.toStdString();
    }
    screenshot("symbols");
}

}  // namespace
}  // namespace lq
