#pragma once

#include "page/rendercache.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace lw {

// A sheet is laid out in units of its own: 1000 wide and 1625 high upright, the other
// way round on its side. One centimetre of the dialog's position fields is 62.5 units.
constexpr int kBlattKurz = 1000;
constexpr int kBlattLang = 1625;
constexpr double kEinheitenProCm = 62.5;

QSize SheetSize(bool landscape);

// The font sizes of the cloze body lie on a grid: halves below 48, whole numbers up to
// 56, even numbers above.
double FontSizeStep(double x);
double NextSmallerFontSize(double x);
// The character height in sheet units of a font of size value x.
int CharHeightOfSize(double x);

// The scale from sheet units to the recording's pixels: 96 / dpi on screens finer than
// 120 pixels per inch, else 1. The frame is round(s W) + 1 by round(s H).
double RecordingScale(double logicalDpi);
QSize RecordingFrame(QSize sheet, double scale);

// The fonts of one sheet: the document's family at character heights in sheet units.
class SheetFonts {
public:
    explicit SheetFonts(QString family);

    QFont font(int charHeight, bool bold = false);
    // The line height of a font of this character height: the height of "X".
    int th(int charHeight);
    qreal width(const QFont& font, const QString& text);
    const QString& family() const { return m_family; }
    RenderCache& cache() { return m_cache; }

private:
    QString m_family;
    RenderCache m_cache;
};

} // namespace lw
