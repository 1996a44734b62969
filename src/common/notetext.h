#pragma once

#include "common/rtfreader.h"
#include "common/rtfwriter.h"

class QTextDocument;

namespace lw {

// The note box's text moves between its rich-text area and files: read rich text
// keeps bold, italic, underline, sizes and colours, plain text comes in unformatted.
void SetNoteContent(QTextDocument& note, const RtfContent& content);
void SetNotePlainText(QTextDocument& note, const QString& text);

// The note as our RTF writer writes it: one paragraph per block with its formatted
// runs; line breaks inside a block become paragraph breaks too.
RtfDocument NoteAsRtf(const QTextDocument& note, const QString& fontFamily, int pointSize);

} // namespace lw
