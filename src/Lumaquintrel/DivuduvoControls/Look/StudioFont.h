#pragma once

#include <QFont>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The interface font, Inter, for labels, text fields and painted items alike. Main thread only.
class StudioFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Set by a window while it scales its content. Text then gives up glyphs made for the pixel grid, which are
    /// sharper but which a graphics card scales raggedly.
    Q_PROPERTY(bool isContentScaled MEMBER isContentScaled_ NOTIFY isContentScaledChanged)

public:
    /// `size` is in logical pixels. `weight` is regular, medium, semibold or bold. With
    /// `monospacedDigits` all digits are equally wide, so that a changing number stands still. `tracking` is the extra
    /// space after each letter. Without `isShaped`, Latin text is set without the font's pair kerning and contextual
    /// forms, which cost more than the rest of laying it out. It is for lists that set the names of many rows at every
    /// keystroke, and only for text of which `needsShaping` says no.
    Q_INVOKABLE static QFont font(double size, int weight = QFont::Normal, bool monospacedDigits = false,
                                  double tracking = 0, bool isShaped = true);
    /// Whether `text` falls apart without shaping: anything but Latin, Greek and Cyrillic letters, Chinese and Japanese
    /// characters, digits and punctuation, such as Arabic, whose letters join, or an accent that is a character of its
    /// own. Qt sets Arabic unshaped when asked to.
    Q_INVOKABLE static bool needsShaping(const QString& text);

    /// Makes the fonts with equally wide digits in each weight that the windows set figures in, as a window is about to
    /// be made. Each is an application font, and a font added while a window is open makes it set all of its text anew
    /// at its next frame, the first frame too. Any other weight is still made when first asked.
    static void prepareFigures();
    /// Lets go of the fonts with equally wide digits, which only the windows set, and with them of the toolkit's cache
    /// of loaded fonts, once no window is left. The next font with such figures is made again.
    static void forgetFigures();

    /// Draws the printable ASCII letters in `font` off screen, as the window that shows `item` would, once its next
    /// frame is out. With the software renderer a glyph takes far longer to draw the first time than later, and a list
    /// that sets many names at a keystroke would take that time at its first keystroke. Drawn again, they cost little.
    Q_INVOKABLE static void prepareGlyphs(const QFont& font, QQuickItem* item);

Q_SIGNALS:
    void isContentScaledChanged();

private:
    bool isContentScaled_ = false;
};

}  // namespace lq
