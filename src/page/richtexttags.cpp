/*
 * Recognises an inline formatting tag at one position of a text. It yields the tag's kind, its
 * length in characters and its two-digit number, or an empty tag with kind None when nothing
 * matches. The fixed tags are tried first, then the colour tag with six hex digits, then the
 * position and right-align tags with two decimal digits. Callers advance by the returned length.
 */
#include "page/richtexttags.h"

#include <array>

namespace lw {

namespace {

struct FixedTag {
    QStringView text;
    RichTextTagKind kind;
};

// Compared case-insensitively, so "<b>" matches too.
constexpr std::array<FixedTag, 8> kFixedTags{{
    {u"<B>", RichTextTagKind::BoldOn},
    {u"</B>", RichTextTagKind::BoldOff},
    {u"<I>", RichTextTagKind::ItalicOn},
    {u"</I>", RichTextTagKind::ItalicOff},
    {u"<U>", RichTextTagKind::UnderlineOn},
    {u"</U>", RichTextTagKind::UnderlineOff},
    {u"</@COL>", RichTextTagKind::ColourOff},
    {u"<@LINIE>", RichTextTagKind::Line},
}};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Two decimal digits at pos, or -1.
int twoDigits(QStringView text, qsizetype pos)
{
    // Exactly two digits are needed: "07" gives 7, while "7>" fails.
    if (pos + 2 > text.size() || !isDigit(text[pos]) || !isDigit(text[pos + 1]))
        return -1;
    return (text[pos].unicode() - u'0') * 10 + (text[pos + 1].unicode() - u'0');
}

// A tag made of head, two digits and tail, such as "<@REB=" "07" ">".
RichTextTag numberedTag(QStringView rest, QStringView head, QStringView tail, RichTextTagKind kind)
{
    if (!rest.startsWith(head, Qt::CaseInsensitive))
        return {};
    const int number = twoDigits(rest, head.size());
    // The tail is matched case-sensitively, unlike the head. For "<@POSX=50%>" the length is 11
    // and the number is 50.
    if (number < 0 || !rest.sliced(head.size() + 2).startsWith(tail))
        return {};
    return {kind, head.size() + 2 + tail.size(), number};
}

RichTextTag colourTag(QStringView rest)
{
    constexpr QStringView head = u"<@COL=";
    constexpr qsizetype digits = 6;
    // Needs head, six digits and '>', 13 characters in all.
    if (!rest.startsWith(head, Qt::CaseInsensitive) || rest.size() < head.size() + digits + 1)
        return {};
    for (qsizetype i = head.size(); i < head.size() + digits; ++i) {
        if (!isHexDigit(rest[i]))
            return {};
    }
    if (rest[head.size() + digits] != u'>')
        return {};
    // The colour value is not decoded here; the number stays 0.
    return {RichTextTagKind::ColourOn, head.size() + digits + 1, 0};
}

} // namespace

RichTextTag MatchRichTextTag(QStringView text, qsizetype pos)
{
    if (pos < 0 || pos >= text.size() || text[pos] != u'<')
        return {};
    const QStringView rest = text.sliced(pos);
    for (const FixedTag& tag : kFixedTags) {
        if (rest.startsWith(tag.text, Qt::CaseInsensitive))
            return {tag.kind, tag.text.size(), 0};
    }
    if (RichTextTag tag = colourTag(rest); tag.kind != RichTextTagKind::None)
        return tag;
    if (RichTextTag tag = numberedTag(rest, u"<@POSX=", u"%>", RichTextTagKind::PosX);
        tag.kind != RichTextTagKind::None)
        return tag;
    return numberedTag(rest, u"<@REB=", u">", RichTextTagKind::RightAlign);
}

} // namespace lw
