// Feeds arbitrary bytes to the document readers and to the high-score list reader.
// Beyond "no crash, no hang, no runaway allocation" it checks what the readers promise
// each other: whatever ReadDocument accepts, ReadHeader reads alike, WriteDocumentTo can
// write, and ReadDocument reads back to the very same bytes on the next save; whatever
// ReadHighScores accepts can be ranked and shown, and its entries written again read
// back unchanged.

#include "document/document.h"
#include "document/documenthost.h"
#include "fuzzinput.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "exercise/highscores.h"
#include "platform/messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

using fuzzinput::FuzzHost;

QString inputPath()
{
    return fuzzinput::InputPath("lwd");
}

[[noreturn]] void fail(const char* what)
{
    fuzzinput::Fail("fuzz_readdocument", what);
}

void storeInput(const char* data, qsizetype size)
{
    fuzzinput::StoreInput(data, size);
}

QByteArray writeToBytes(const lw::Document& doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        fail("cannot open a buffer");
    if (!lw::WriteDocumentTo(doc, buffer))
        fail("WriteDocumentTo refused a document that ReadDocument accepted");
    return bytes;
}

bool readStored(lw::Document& doc)
{
    lw::SilentMessages messages;
    FuzzHost host;
    return lw::ReadDocument(doc, inputPath(), false, 0, messages, host);
}

void checkHeaderAgrees(const lw::Document& doc, bool headerOk, const lw::HeaderDataTyp& header,
                       const QByteArray& magic)
{
    if (!headerOk)
        fail("ReadHeader failed on a file that ReadDocument read");
    const lw::HeaderDataTyp& h = doc.Header;
    // The multiple-choice layout counts its questions anew when the document is laid out;
    // the header alone keeps the stored count.
    const bool layoutCounts = h.DokTyp == 3;
    if (magic != doc.FormatKennung || header.DokVersion != h.DokVersion ||
        header.Titel != h.Titel || header.Autor != h.Autor || header.Bemerkung != h.Bemerkung ||
        header.Lueckentext != h.Lueckentext || header.Fragentext != h.Fragentext ||
        (!layoutCounts && header.AnzFrageNummern != h.AnzFrageNummern) || header.DokTyp != h.DokTyp)
        fail("ReadHeader and ReadDocument disagree on the leading header");
}

QByteArray writeHighScores(const QList<lw::BestListDataTyp>& list)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        fail("cannot open a buffer");
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!lw::WriteHighScoreEntry(buffer, list.at(i), i == 0))
            fail("WriteHighScoreEntry refused an entry that ReadHighScores read");
    return bytes;
}

std::optional<QList<lw::BestListDataTyp>> readHighScores(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        fail("cannot open a buffer");
    return lw::ReadHighScores(buffer);
}

// Lists come from other computers on the network, so any bytes may arrive.
void checkHighScores(const QByteArray& input)
{
    const auto list = readHighScores(input);
    if (!list)
        return;
    // Ranking and showing must cope with every number a file can hold (NaN included).
    QList<lw::BestListDataTyp> ranked = *list;
    lw::SortHighScores(ranked);
    for (qsizetype i = 0; i < ranked.size(); ++i)
        lw::HighScoreRowTexts(static_cast<int>(i + 1), ranked.at(i));
    if (list->isEmpty())
        return;
    // Written with the full column list, the entries must read back bit for bit; the
    // second write compares them, doubles included, without trusting ==.
    const QByteArray written = writeHighScores(*list);
    const auto again = readHighScores(written);
    if (!again || again->size() != list->size())
        fail("ReadHighScores refused what WriteHighScoreEntry wrote");
    if (writeHighScores(*again) != written)
        fail("high-score entries changed on a write and read");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzinput::Initialize(argc, argv, "lwd");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkHighScores(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    storeInput(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    lw::Document doc;
    const bool ok = readStored(doc);

    lw::HeaderDataTyp header;
    QByteArray magic;
    const bool headerOk = lw::ReadHeader(inputPath(), header, &magic);
    if (!ok) {
        if (!doc.Objektliste.isEmpty() || !doc.Basisbild.isNull() || !doc.Header.Titel.isEmpty())
            fail("a failed read left content in the document");
        return 0;
    }
    checkHeaderAgrees(doc, headerOk, header, magic);

    // A saved document must open again, and saving it again must change nothing.
    const QByteArray saved = writeToBytes(doc);
    storeInput(saved.constData(), saved.size());
    lw::Document again;
    if (!readStored(again))
        fail("ReadDocument refused what WriteDocumentTo wrote");
    if (writeToBytes(again) != saved)
        fail("a second save of a saved document gave different bytes");
    return 0;
}
