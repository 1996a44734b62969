// Feeds arbitrary bytes to the series package reader and to the reading of every
// document it finds inside. Beyond "no crash, no hang, no runaway allocation" it checks
// what the runs rely on: an accepted package names no more items than its bytes can
// hold, every document lies inside the file after its length prefix and before the next
// one, and a document read stays within its own bytes, whatever lies around it.

#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "fuzzinput.h"
#include "platform/messages.h"
#include "series/seriespackage.h"

#include <cstddef>
#include <cstdint>

namespace {

[[noreturn]] void fail(const char* what)
{
    fuzzinput::Fail("fuzz_series", what);
}

QString inputPath()
{
    return fuzzinput::InputPath("lwusp");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzinput::Initialize(argc, argv, "lwusp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto length = static_cast<qint64>(size);
    fuzzinput::StoreInput(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    lw::SilentMessages messages;
    lw::SeriesPackage package;
    if (!lw::ReadSeriesPackage(inputPath(), package, messages))
        return 0;
    // Each item needs a record of at least five numbers and its document's length prefix.
    if (package.Items.size() * 24 > length)
        fail("more items than the package can hold");
    qint64 end = 0;
    for (const lw::UebungsserieDokTyp& item : std::as_const(package.Items)) {
        if (item.DokLaenge < 0 || item.DokOffset < end + 4 ||
            item.DokOffset + item.DokLaenge > length)
            fail("a document lies outside its place in the package");
        end = item.DokOffset + item.DokLaenge;

        lw::Document doc;
        fuzzinput::FuzzHost host;
        const bool read = lw::ReadDocument(doc, inputPath(), false, item.DokOffset, messages, host,
                                           item.DokLaenge);
        lw::HeaderDataTyp header;
        const bool headerRead =
            lw::ReadHeaderAt(inputPath(), item.DokOffset, item.DokLaenge, header);
        if (read && (!headerRead || header.Titel != doc.Header.Titel ||
                     header.DokTyp != doc.Header.DokTyp))
            fail("the header of an embedded document reads differently alone");
    }
    return 0;
}
