#pragma once

#include "document/document.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

namespace lw {

// The rulings of board sheets.
enum class SheetRuling {
    Leer,
    Linien,
    Kariert,
    Noten,
    Tabelle,
    Lineatur1,
    Lineatur2,
    Lineatur3,
    Lineatur4
};

struct SheetRequest {
    SheetRuling ruling = SheetRuling::Leer;
    int count = 0;   // lines, squares, staves, handwriting groups; table rows
    int columns = 0; // table columns
    // Table margins in percent.
    int left = 5, right = 5, top = 5, bottom = 5;
    QRgb lineColour = qRgb(184, 184, 184);
    QRgb background = qRgb(255, 255, 255);
};

// The allowed counts of the free entries, and what they start with.
struct CountRange {
    int minimum;
    int maximum;
    int preset;
};
CountRange RulingCountRange(SheetRuling ruling);

// The largest count that is still drawn: beyond one line per pixel nothing changes, so
// hostile or mistyped counts cannot make a sheet take long.
constexpr int kBlattZahlMax = 200;

// Draws the ruling into a sheet already filled with the background.
void DrawRuling(QImage& sheet, const SheetRequest& request);
// A whole sheet: the background and the ruling.
QImage MakeSheet(QSize size, const SheetRequest& request);

// The size of a new sheet for the view's picture area: the whole area, or with a fixed
// page ratio the smallest sheet of that ratio that covers the area.
QSize NewSheetSize(QSize area, const DokSeitRatioEinstellungen& ratio);

// Parses "linien:10", "kariert:30", "noten:5", "tabelle:6x3", "lineatur3:9", "weiss",
// "gruen"; false for anything else.
bool ParseSheetKind(const QString& text, SheetRequest& request);

} // namespace lw
