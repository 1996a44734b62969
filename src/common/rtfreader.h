#pragma once

#include "common/rtfwriter.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace lw {

// What a rich-text file holds for a note: its paragraphs of formatted runs (bold,
// italic, underline, size, colour), its font table and the font the text starts in.
struct RtfContent {
    QList<RtfParagraph> paragraphs;
    QStringList fonts;   // the font table's names in order of their numbers
    QString defaultFont; // the font named by \deff, empty when the table lacks it
    bool truncated = false; // the text stopped at one of the bounds below
};

// The most characters, the most runs and paragraphs together, and the deepest group
// nesting read from one file; beyond them the rest is left out, so a damaged or hostile
// file cannot make the reader run away.
inline constexpr qsizetype kMaxRtfCharacters = 4 * 1024 * 1024;
inline constexpr qsizetype kMaxRtfPieces = 200000;
inline constexpr int kMaxRtfDepth = 200;

// Whether the bytes begin like a rich-text file ("{\rtf", blanks before it allowed).
bool LooksLikeRtf(QByteArrayView bytes);

// Reads rich text from outside: groups, control words, \'hh as Windows-1252, \uN with
// \ucN, paragraphs, tabs, character formats and the font and colour tables. Pictures,
// objects, fields' instructions and every other destination without text (\* and the
// known ones) are skipped. Never fails: what cannot be understood is left out.
RtfContent ReadRtf(QByteArrayView bytes);

// Plain text from outside: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is
// dropped), else Windows-1252. CR LF and lone CR become "\n".
QString DecodePlainText(QByteArrayView bytes);

} // namespace lw
