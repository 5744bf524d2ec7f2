/*
 * Builds the Studio's colours at compile time and offers the same values to QML as constant
 * properties of a singleton. An entry passes through `srgb` or names another entry, and `LQ_COLOR`
 * turns it into a static member together with its property; the macro is undefined at the end so
 * that it does not reach files that include this one. An entry that borrows a value, as
 * `discLabel` does from `textSecondary`, must stand below its source, because an initialiser sees
 * only the members declared before it. `faded` and `mixed` derive further colours at run time and
 * leave the entries as they are.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The colour 0xRRGGBB at an opacity.
constexpr QColor srgb(QRgb rgb, double opacity = 1) {
    // Spreads an 8-bit component over the 16 bits that QColor stores, by repeating the byte: 0x0D
    // becomes 0x0D0D, and 0xFF becomes 0xFFFF, so full intensity stays exactly full and nothing
    // overflows.
    const auto wide = [](int component) { return static_cast<ushort>(component * 0x101); };
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): an opacity is never negative, and std::lround is not constexpr
    const auto alpha = static_cast<ushort>(opacity * 0xFFFF + 0.5);
    // This constructor takes 16-bit components with alpha first. The top byte of `rgb` is not
    // read, so a plain 0x0D0D0D is still opaque at the default opacity. An opacity has to lie
    // between 0 and 1, as a larger one does not fit 16 bits; 0.5 gives 32768.
    return QColor{QColor::Rgb, alpha, wide(qRed(rgb)), wide(qGreen(rgb)), wide(qBlue(rgb))};
}

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): only a macro declares a constant and its Q_PROPERTY together
#define LQ_COLOR(name, value)                                                                                          \
    static constexpr QColor name = value;                                                                              \
    Q_PROPERTY(QColor name MEMBER name CONSTANT FINAL)

/// Every colour of the Studio, which has one dark look: `StudioPalette::accent` in C++, `StudioPalette.accent` in QML.
/// An entry names a role, so two entries may hold the same value. Views spell no colours but black, white and clear.
class StudioPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The colour with its own opacity multiplied by a factor.
    Q_INVOKABLE static QColor faded(QColor color, double factor) {
        // The factor scales the opacity that the colour already has: 0.62 at a factor of 0.5
        // becomes 0.31. The bound keeps a factor above 1 in range, so 0.62 doubled ends at 1. Red,
        // green and blue stay as they were, even at a factor of 0.
        color.setAlphaF(static_cast<float>(qBound(0.0, color.alphaF() * factor, 1.0)));
        return color;
    }

    /// The colour that lies `fraction` of the way from one to the other.
    Q_INVOKABLE static QColor mixed(const QColor& from, const QColor& to, float fraction) {
        // Works on one channel at a time, as a straight line from `start` to `end`: 0.2 to 0.6 at
        // a fraction of 0.25 gives 0.3.
        const auto between = [&](float start, float end) {
            // The result is bounded, not the fraction. A fraction of 1.5 between 0.2 and 0.6
            // therefore runs past the end to 0.8, and only a value beyond 0 or 1 is cut off.
            return qBound(0.0F, start + (end - start) * fraction, 1.0F);
        };
        // Alpha is mixed apart from the other channels, which are not premultiplied, so the red,
        // green and blue of a clear colour still count. Mixing towards clear black darkens a
        // colour on the way; mixing towards `faded(color, 0)` keeps its hue.
        return QColor::fromRgbF(between(from.redF(), to.redF()), between(from.greenF(), to.greenF()),
                                between(from.blueF(), to.blueF()), between(from.alphaF(), to.alphaF()));
    }

    // Surfaces and window
    LQ_COLOR(windowBackground, srgb(0x0D0D0D))
    LQ_COLOR(lightSource, srgb(0xFFFFFF))
    LQ_COLOR(headerFill, srgb(0x0B0B0B, 0.55))
    LQ_COLOR(sidebarFill, srgb(0x0A0A0A, 0.45))
    LQ_COLOR(panelFill, srgb(0x141414, 0.62))
    LQ_COLOR(popoverFill, srgb(0x161616, 0.97))
    LQ_COLOR(faintWash, srgb(0xFFFFFF, 0.04))
    LQ_COLOR(chassisTop, srgb(0x181818, 0.72))
    LQ_COLOR(chassisBottom, srgb(0x0B0B0B, 0.62))
    LQ_COLOR(chassisEdge, srgb(0xFFFFFF, 0.04))
    LQ_COLOR(panelWell, srgb(0x080808, 0.3))

    // Text and labels
    LQ_COLOR(textPrimary, srgb(0xF0F0F0))
    LQ_COLOR(textSecondary, srgb(0xC9C9C9))
    LQ_COLOR(textTertiary, srgb(0x929292))
    LQ_COLOR(textFaint, srgb(0x666666))
    LQ_COLOR(settingsDetail, srgb(0x949494))
    LQ_COLOR(labelDisabled, srgb(0x7C7C7C))
    LQ_COLOR(separatorDot, srgb(0x515151))
    LQ_COLOR(onAccent, srgb(0x02261A))
    LQ_COLOR(onDanger, srgb(0x2A0E0B))
    LQ_COLOR(discLabel, textSecondary)

    // Accent and states
    LQ_COLOR(accent, srgb(0x0BFDB0))
    LQ_COLOR(accentPressed, srgb(0x3CFDC0))
    LQ_COLOR(accentGlow, srgb(0x0BFDB0, 0.22))
    LQ_COLOR(fieldStrokeFocused, srgb(0x0BFDB0, 0.35))
    LQ_COLOR(cut, srgb(0x7C8CFF))
    LQ_COLOR(caution, srgb(0xF2C46D))
    LQ_COLOR(danger, srgb(0xFF8A80))
    LQ_COLOR(inactive, srgb(0x737373))
    LQ_COLOR(bypassedTint, srgb(0xF0F0F0, 0.28))
    LQ_COLOR(focusRing, textTertiary)

    // Controls: buttons, keys, fields, tracks
    LQ_COLOR(buttonFill, srgb(0x222222, 0.8))
    LQ_COLOR(buttonStroke, srgb(0xADADAD, 0.16))
    LQ_COLOR(softFill, srgb(0xFFFFFF, 0.055))
    LQ_COLOR(softStroke, srgb(0xADADAD, 0.16))
    LQ_COLOR(keyFill, srgb(0x282828, 0.85))
    LQ_COLOR(keyFillHovered, srgb(0x373737, 0.92))
    LQ_COLOR(keyTopHighlight, srgb(0xFFFFFF, 0.06))
    LQ_COLOR(keyStroke, srgb(0xADADAD, 0.18))
    LQ_COLOR(recessedFill, srgb(0x080808, 0.85))
    LQ_COLOR(recessedStroke, srgb(0xADADAD, 0.07))
    LQ_COLOR(insetShadow, srgb(0x000000, 0.5))
    LQ_COLOR(fieldStroke, srgb(0xADADAD, 0.12))
    LQ_COLOR(hairline, srgb(0xADADAD, 0.1))
    LQ_COLOR(hoverWash, srgb(0xADADAD, 0.05))
    LQ_COLOR(selectedRow, srgb(0xADADAD, 0.14))
    LQ_COLOR(rulerTick, srgb(0xC9C9C9, 0.13))
    LQ_COLOR(rulerTickMajor, srgb(0xC9C9C9, 0.28))
    LQ_COLOR(volumeFill, srgb(0xD2D2D2))
    LQ_COLOR(fillBarTrack, srgb(0xADADAD, 0.13))
    LQ_COLOR(fillBarKnob, srgb(0xFAFAFA))
    LQ_COLOR(fillBarGlyphDark, srgb(0x1A1A1A))
    LQ_COLOR(caretMark, srgb(0xF0F0F0, 0.3))
    LQ_COLOR(deviceTileTop, srgb(0x272727))
    LQ_COLOR(deviceTileBottom, srgb(0x1C1C1C))

    // Equalizer graph, handles and faders
    LQ_COLOR(boostWash, srgb(0x0BFDB0, 0.09))
    LQ_COLOR(cutWash, srgb(0x7C8CFF, 0.1))
    LQ_COLOR(curveHighlight, srgb(0xE7FFF7, 0.85))
    LQ_COLOR(graphKeyFill, srgb(0x959595, 0.08))
    LQ_COLOR(graphKeyStroke, srgb(0x959595, 0.16))
    LQ_COLOR(graphKeyFillStrong, srgb(0xCACACA, 0.12))
    LQ_COLOR(graphKeyStrokeStrong, srgb(0xCACACA, 0.28))
    LQ_COLOR(swatchStroke, srgb(0xADADAD, 0.08))
    LQ_COLOR(bandHandleTop, srgb(0xCEFFEF))
    LQ_COLOR(bandHandleTopSelected, srgb(0xFFFFFF))
    LQ_COLOR(bandHandleRim, srgb(0x067E58))
    LQ_COLOR(bandHandleTopBypassed, srgb(0xCCCCCC))
    LQ_COLOR(bandHandleRimBypassed, srgb(0x393939))
    LQ_COLOR(bandHandleGloss, srgb(0xFFFFFF, 0.85))
    LQ_COLOR(bandHandleGlossBypassed, srgb(0xFFFFFF, 0.4))
    LQ_COLOR(faderKnob, srgb(0xEEEEEE))
    LQ_COLOR(deepBlack, srgb(0x0D0D0D))

    // Mixer
    LQ_COLOR(moduleFill, srgb(0x141414, 0.55))
    LQ_COLOR(moduleFillRaised, srgb(0x282828, 0.55))
    LQ_COLOR(moduleStroke, srgb(0xADADAD, 0.08))
    LQ_COLOR(moduleStrokeStrong, srgb(0xADADAD, 0.14))
    LQ_COLOR(moduleLevel, srgb(0xADADAD, 0.08))
    LQ_COLOR(moduleLevelStrong, srgb(0xADADAD, 0.14))
    LQ_COLOR(moduleHighlight, srgb(0xFFFFFF, 0.05))
    LQ_COLOR(moduleShade, srgb(0x000000, 0.3))
    LQ_COLOR(poolDivider, srgb(0xADADAD, 0.1))
    LQ_COLOR(ghostStroke, srgb(0xADADAD, 0.16))
    LQ_COLOR(discStroke, srgb(0xADADAD, 0.16))
    LQ_COLOR(discStrokeHovered, srgb(0xADADAD, 0.24))

    // Settings page
    LQ_COLOR(settingsCardFill, srgb(0xFFFFFF, 0.032))
    LQ_COLOR(settingsCardStroke, srgb(0xADADAD, 0.13))
    LQ_COLOR(settingsDivider, srgb(0xADADAD, 0.12))

    // Output panel
    LQ_COLOR(outputTrace, srgb(0xCACACA))
    LQ_COLOR(outputTraceFaded, srgb(0x545454))
    LQ_COLOR(outputTraceBypassed, inactive)
    LQ_COLOR(outputTraceBypassedFaded, srgb(0x3E3E3E))
};

#undef LQ_COLOR

}  // namespace lq
