#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"

#include "Lumaquintrel/DivuduvoControls/Look/TabularFigures.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGRendererInterface>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <map>

namespace lq {
namespace {

constexpr auto interfaceFamily = "Inter";

/// A family that holds one weight with tabular figures, and its handle in the font database.
struct TabularFamily {
    QString name;
    int font = -1;
};

std::map<QFont::Weight, TabularFamily>& tabularFamilies() {
    static std::map<QFont::Weight, TabularFamily> families;
    return families;
}

/// The family that holds one weight with tabular figures, made when first asked for.
QString tabularFamily(QFont::Weight weight) {
    const auto [entry, isNew] = tabularFamilies().try_emplace(weight, TabularFamily{interfaceFamily});
    if (isNew) {
        const QRawFont face = QRawFont::fromFont(QFont{interfaceFamily, -1, weight});
        const QString family = QStringLiteral("Lumaquintrel Figures %1").arg(weight);
        // A stand-in for a missing Inter may lack the feature; most such fonts have digits of one width anyway.
        if (const auto file = withTabularFigures(face, family)) {
            if (const int font = QFontDatabase::addApplicationFontFromData(*file); font >= 0)
                entry->second = {family, font};
        }
    }
    return entry->second.name;
}

/// The printable ASCII letters in `font`, and the dot that parts a row's second line, drawn off screen as `window`
/// would draw them.
void drawGlyphs(const QFont& font, const QQuickWindow& window) {
    const double scale = window.effectiveDevicePixelRatio();
    QString letters;
    for (char16_t letter = u'!'; letter <= u'~'; ++letter)
        letters.append(QChar{letter});
    letters.append(QChar{u'·'});
    // The painter keeps a glyph for each of up to twelve places between two pixels, and apart for opaque and for
    // translucent surfaces, as the window's may be either.
    constexpr int places = 12;
    const QFontMetricsF metrics{font};
    const QSizeF size{metrics.horizontalAdvance(letters) + 2, metrics.height() * places};
    for (const QImage::Format surface : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage image{(size * scale).toSize(), surface};
        image.setDevicePixelRatio(scale);
        image.fill(Qt::black);
        QPainter painter{&image};
        painter.setFont(font);
        painter.setPen(Qt::white);
        for (int place = 0; place < places; ++place)
            painter.drawText(QPointF{static_cast<double>(place) / places, metrics.ascent() + place * metrics.height()},
                             letters);
    }
}

}  // namespace

QFont StudioFont::font(double size, int weight, bool monospacedDigits, double tracking, bool isShaped) {
    const auto fontWeight = static_cast<QFont::Weight>(weight);
    QFont font{monospacedDigits ? tabularFamily(fontWeight) : interfaceFamily, -1, fontWeight};
    // Qt sets text in whole pixel sizes only. A half goes down, because Inter runs wide.
    font.setPixelSize(std::max(1, qCeil(size - 0.5)));
    // Without hinting, text is equally wide on every desktop and at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(isShaped ? QFont::NoSubpixelAntialias
                                   : QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

void StudioFont::prepareFigures() {
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold})
        tabularFamily(weight);
}

void StudioFont::forgetFigures() {
    // A window of another kind, such as an update's, may still show them.
    if (std::ranges::any_of(QGuiApplication::topLevelWindows(),
                            [](QWindow* window) { return qobject_cast<QQuickWindow*>(window) != nullptr; }))
        return;
    for (const auto& [weight, family] : tabularFamilies()) {
        if (family.font >= 0)
            QFontDatabase::removeApplicationFont(family.font);
    }
    tabularFamilies().clear();
}

bool StudioFont::needsShaping(const QString& text) {
    // Read at every change of every label's text, so it allocates nothing, and ASCII costs a comparison.
    for (qsizetype index = 0; index < text.size(); ++index) {
        char32_t character = text[index].unicode();
        if (character < 0x80)
            continue;
        if (QChar::isHighSurrogate(character) && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[index], text[index + 1]);
            ++index;
        }
        switch (QChar::script(character)) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: break;
        default: return true;
        }
    }
    return false;
}

void StudioFont::prepareGlyphs(const QFont& font, QQuickItem* item) {
    // Once the item is in its window, which a delegate of a list joins only after it is made.
    QTimer::singleShot(0, item, [font, item = QPointer{item}] {
        QQuickWindow* const window = item ? item->window() : nullptr;
        // Other renderers keep glyphs of their own, which they make in good time.
        if (!window || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            return;
        // A font added to the application, as one with figures of one width is when first asked for, has the window
        // drop every glyph that its thread keeps at its next frame; so they are drawn after that frame.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, item.data(),
            [font, item] {
                QTimer::singleShot(0, item.data(), [font, item] {
                    if (item && item->window())
                        drawGlyphs(font, *item->window());
                });
            },
            Qt::SingleShotConnection);
    });
}

}  // namespace lq
