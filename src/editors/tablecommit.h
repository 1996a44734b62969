#pragma once

#include "editors/clozecommit.h"

namespace lw {

// Everything the cluster and cross-assignment editors change of a Document.
struct TableEdit {
    int rows = 5;
    int columns = 2;
    bool lines = false;
    Colour lineColour = 0xC0C0C0;
    Colour textCol = 0;
    RandTyp margins; // EinrueckRand
    std::array<SpaltenHtgdTyp, kSpaltenHtgdAnzahl> columnBackgrounds;
    ClozeCells<ClozeCellEdit> cells;
    ClozeCells<ClozeCellConfig> config;
};

// What the editor shows: the counts when they are set, the cells and their settings.
// A cross-assignment opens with 2 columns unless it stores 3.
TableEdit TableEditFrom(const Document& doc);

// A new cluster exercise or cross-assignment: every cell "Abfrage-Text"; the
// cross-assignment also gets its task line and black connectors.
void PrepareNewCluster(Document& doc);
void PrepareNewCrossAssignment(Document& doc);
inline const QString kKreuzABAufgabe =
    QStringLiteral("Aufgabe: Verbinde die einander zugehörigen Elemente!");

// The editors' OK: the generated objects (kinds 10 and up) go, the edit is stored
// (a picture cell without a picture becomes an empty "Stat. Text") and the Document
// is laid out with new objects.
void CommitClusterEdit(Document& doc, const TableEdit& edit);
void CommitCrossEdit(Document& doc, const TableEdit& edit);

// A row of a cross-assignment is a pairing or a heading: after the cell `changed`
// took its kind, the other cells of the row follow its nature (query or static),
// each keeping text as text and picture as picture.
void MakeRowConsistent(std::array<qint32, kZellenSpalten>& kinds, int changed, int columns);

} // namespace lw
