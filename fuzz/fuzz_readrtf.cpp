// Feeds arbitrary bytes to the rich-text and plain-text readers of the note box. Beyond
// "no crash, no hang, no runaway allocation" it checks the bounds the reader promises and
// that what it read, written again by our RTF writer, reads back to the same text.

#include "common/rtfreader.h"
#include "common/rtfwriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString textOf(const lw::RtfContent& content, qsizetype* pieces)
{
    QString text;
    *pieces = content.paragraphs.size();
    for (const lw::RtfParagraph& p : content.paragraphs) {
        *pieces += p.runs.size();
        for (const lw::RtfRun& r : p.runs)
            text += r.text;
        text += u'\n';
    }
    return text;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lw::LooksLikeRtf(bytes);
    (void)lw::DecodePlainText(bytes);

    const lw::RtfContent content = lw::ReadRtf(bytes);
    qsizetype pieces = 0;
    const QString text = textOf(content, &pieces);
    if (text.size() - content.paragraphs.size() > lw::kMaxRtfCharacters)
        fail("more characters than the bound");
    if (pieces > 2 * lw::kMaxRtfPieces)
        fail("more runs and paragraphs than the bound");

    lw::RtfDocument again(content.defaultFont.isEmpty() ? QStringLiteral("Arial")
                                                        : content.defaultFont);
    for (const lw::RtfParagraph& p : content.paragraphs)
        again.addParagraph(p);
    qsizetype piecesAgain = 0;
    if (textOf(lw::ReadRtf(again.toRtf()), &piecesAgain) != text)
        fail("written again, the text reads back differently");
    return 0;
}
