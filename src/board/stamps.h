#pragma once

#include "board/boardtools.h"

#include <array>
#include <QFont>
#include <QImage>
#include <QString>

namespace lw {

class SettingsStore;

// The ten stamp symbols: one character code and one font name each.
struct StampTable {
    std::array<unsigned char, kStempelAnzahl> Zeichen{0xFC, 0xFB, 0xAB, 0x4A, 0x4B,
                                                      0x4C, 0x2B, 0x2D, 0x72, 0x66};
    std::array<QString, kStempelAnzahl> Fontname{
        QStringLiteral("Wingdings"), QStringLiteral("Wingdings"), QStringLiteral("Wingdings"),
        QStringLiteral("Wingdings"), QStringLiteral("Wingdings"), QStringLiteral("Wingdings"),
        QStringLiteral("Arial"),     QStringLiteral("Arial"),     QStringLiteral("Arial"),
        QStringLiteral("Arial")};

    bool operator==(const StampTable&) const = default;
};

// "Symbolstempel-Zeichen" and "Symbolstempel-Fontname1" .. "10"; values that are
// missing or damaged keep the defaults.
void ReadStampTable(const SettingsStore& store, StampTable& table);
void WriteStampTable(SettingsStore& store, const StampTable& table);

// What is drawn for a character code in a font: Wingdings codes become the Unicode
// symbol of the same look in a font that has it; other fonts take the Windows-1252
// character of the code.
struct Glyph {
    QString text;
    QString family;
};
Glyph GlyphFor(unsigned char code, const QString& fontName);

// The font a glyph is drawn in, with a character height in pixels.
QFont GlyphFont(const Glyph& glyph, int pixelHeight);

// Stamp number 1..10 (clamped) at point size: centred horizontally on p.x + 5 and
// vertically on p.y + 1, opaque in the colour. Returns the rectangle that changed.
QRect DrawStamp(QImage& view, QPoint p, const StampTable& table, int stamp, int points, QRgb rgb);

// The 18 × 18 picture of a stamp for its menu item and button.
QImage StampPicture(const StampTable& table, int stamp);

} // namespace lw
