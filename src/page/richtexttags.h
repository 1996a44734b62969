#pragma once

#include <QStringView>

namespace lw {

// The inline markup of flowing text. Gaps ("<<" ... ">>") are not tags: whether they
// count depends on the drawing mode, so the line renderer looks for them itself.
enum class RichTextTagKind {
    None,
    BoldOn,
    BoldOff,
    ItalicOn,
    ItalicOff,
    UnderlineOn,
    UnderlineOff,
    ColourOn,  // "<@COL=rrggbb>"; kept for old texts, it changes nothing
    ColourOff, // "</@COL>"
    Line,      // "<@LINIE>"
    PosX,      // "<@POSX=nn%>"
    RightAlign // "<@REB=nn>"
};

struct RichTextTag {
    RichTextTagKind kind = RichTextTagKind::None;
    qsizetype length = 0; // characters the tag takes in the text
    int number = 0;       // nn of the position and right-alignment tags
};

// The tag that starts at pos, in any letter case; kind None when the text there is
// ordinary text (also for a tag cut short by the end of the text).
RichTextTag MatchRichTextTag(QStringView text, qsizetype pos);

} // namespace lw
