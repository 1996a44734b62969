// Feeds arbitrary bytes to everything that reads an answer of the exchange server: the
// status and records, the category tree with its lists, the document list, the details
// text and the preview picture.
#include "exchange/categorytree.h"
#include "exchange/documentdetails.h"
#include "exchange/exchangeanswer.h"
#include "exchange/vorschaubild.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_exchangeanswer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const lw::ExchangeAnswer answer = lw::ExchangeAnswer::parse(bytes);

    const lw::CategoryTree tree = lw::CategoryTree::fromRecords(answer.records);
    qsizetype total = tree.oberkategorien().size();
    for (int root : tree.roots())
        total += tree.kategliste(root).size();
    if (!tree.isEmpty())
        total += tree.inSubtree(0, lw::AnswerInt(answer.records.value(0), 0)) ? 1 : 0;

    for (const lw::TBDokEintrag& entry : lw::DokListeAusRecords(answer.records))
        total += entry.text().size();
    const lw::TBDokDetails details = lw::TBDokDetails::fromRecord(answer.records.value(0));
    total += lw::DetailsText(details).size() + lw::GroesseMB(details.groesse).size();

    const QImage preview = lw::DecodeVorschaubild(bytes);
    total += preview.width();
    return total < 0 ? 1 : 0;
}
