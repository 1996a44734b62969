#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Document files for the lwdtool tests, built field by field so that what the tool
// shows is checked against bytes we wrote ourselves, not against our own writer.
namespace lwdfixtures {

struct Picture {
    int width;
    int height;
    QList<quint32> argb; // 0xAARRGGBB; the alpha byte is ignored for opaque pictures
    bool alpha;

    QByteArray png() const;
    // SHA-256 (hex) of R, G, B, A of every pixel row by row, A = 255 when opaque.
    QString rgbaSha256() const;
};

// The pictures the free document carries, with their known pixels.
extern const Picture kBasisbild; // opaque 3 x 2
extern const Picture kFixesBild; // 2 x 2 with partial alpha and a transparent pixel
extern const Picture kFrageBild; // opaque 1 x 1
extern const Picture kAntwort0;  // opaque 1 x 2
extern const Picture kAntwort1;  // 1 x 1 half transparent

// The doubles of the free document, chosen to be hard to print exactly.
extern const double kRandErw[4];
extern const double kEinrueckRand[4]; // left is -0.0

struct FreeOptions {
    QByteArray magic = "LWD-2.21";
    QByteArray font;     // empty: no font key
    QByteArray password; // empty: no password key
};

// Type 0 with three objects: a link point without a caption key (kind 4), a static
// picture (kind 7) and a multiple-choice question with two picture answers (kind 21).
// The title and the first object's text hold Windows-1252 bytes 0x80, 0x81 and 0xFC.
QByteArray freeDocument(const FreeOptions& options = {});

// A tabular cloze (type 1, subtype 1) with a 2 x 3 table; cell [r][c] holds "r<r>c<c>",
// cell [1][2] is a query picture. Carries cloze text, question text and a question count.
QByteArray tableDocument();

// A crossword (type 6): Gitter[2][5] = "X", Gitter[0][29] = "Z", clues "W<i>" and "S<i>",
// colours 1 to 6.
QByteArray crosswordDocument();

} // namespace lwdfixtures
