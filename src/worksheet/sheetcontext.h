#pragma once

#include "document/document.h"
#include "page/answerboxes.h"
#include "worksheet/sheetunits.h"
#include "worksheet/worksheetoptions.h"

#include <QImage>
#include <QString>

class QPainter;

namespace lw {

// What the page needs beyond the document and the options.
struct WorksheetExtras {
    // The learning-view picture with the drawings made on it; null: none at hand.
    QImage learningView;
    QString webAddress;
    // The tick and the cross stretched into the answer boxes of multiple choice: the
    // main window's answer box pictures.
    QImage tick = AnswerBoxPicture(true);
    QImage cross = CrossedAnswerBoxPicture();
};

// Text sizes of the page, as character heights in sheet units.
constexpr int kSchriftFuss = 15;
constexpr int kSchriftKopf = 18;
constexpr int kSchriftListe = 22;
constexpr int kSchriftAufgabe = 25;
constexpr int kSchriftTitel = 30;

// The state of one page build, handed from part to part down the page.
struct SheetContext {
    SheetContext(QPainter& painter, Document& document, WorksheetOptions& options,
                 const WorksheetExtras& extras);

    QPainter& p;
    Document& doc;
    WorksheetOptions& opt;
    const WorksheetExtras& extras;
    SheetFonts fonts;
    int W = 0;
    int H = 0;
    int B = 0; // the bottom limit above the footer
    int y = 0; // where the next part starts
    bool full = false;
    bool solution = false;
    bool cutOut = false;
    int columns = 1;
    int firstQuestion = 1;

    int th(int size) { return fonts.th(size); }
    // Writes one line with its top left at (x, y).
    void write(int x, int top, int size, const QString& text, bool bold = false);
    // Writes one line ending at right or centred on centre.
    void writeRight(int right, int top, int size, const QString& text);
    void writeCentred(int centre, int top, int size, const QString& text, bool bold = false);
    void line(int x1, int y1, int x2, int y2);
    void frame(int left, int top, int right, int bottom);
    // picture stretched into target, laid on white first.
    void picture(const QRect& target, const QImage& image);
};

} // namespace lw
