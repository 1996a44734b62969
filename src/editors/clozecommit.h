#pragma once

#include "document/document.h"

#include <array>
#include <QImage>
#include <QString>

namespace lw {

// One cell of the grid as the cloze editor holds it.
struct ClozeCellEdit {
    QString text;
    qint32 art = kZelleText;
    QImage bild;
};

// The settings of a cell's picture panel, kept for all 192 cells while the editor is open.
struct ClozeCellConfig {
    QString BildKenn;
    QString Datei;
    qint32 Groesse = 20;
    qint32 BildkarteAnpassen = 0;
    qint32 InUebung = 0;
};

template <typename T>
using ClozeCells = std::array<std::array<T, kZellenSpalten>, kZellenZeilen>;

// Everything the cloze editor changes of a Document.
struct ClozeEdit {
    qint32 subtype = kUnterTypLueckentext;
    int rows = 5;
    int columns = 2;
    bool lines = false;
    Colour lineColour = 0xC0C0C0;
    QString text;       // the running text
    QString wrongWords; // one per line
    qint32 minLuecke = 3;
    Colour textCol = 0;
    Colour lueckentextCol = 0xFF0000;
    RandTyp margins; // EinrueckRand
    ClozeCells<ClozeCellEdit> cells;
    ClozeCells<ClozeCellConfig> config;
};

// What the editor shows for a Document: running text and wrong words (the latter only
// for the subtypes with wrong words), the grid with every cell's contents and settings.
ClozeEdit ClozeEditFrom(const Document& doc);

// The editor's OK: replaces the generated objects (kinds 10 and up; the author's kinds
// below 10 stay), stores the edit into the Document (wrong words turn a cloze into one
// with wrong words, a C-test likewise, and are dropped for a grid; a picture cell
// without a picture becomes an empty text cell; an empty row keeps its place with one
// blank) and lays the Document out with new objects.
void CommitClozeEdit(Document& doc, const ClozeEdit& edit);

} // namespace lw
