// Feeds arbitrary bytes to what a network exercise reads from other computers: mailbox
// datagrams, message files and the exercise settings file, with the initiator's
// processing of every message that gets through. The first byte picks the reader:
//   'D' datagrams, 'F' message files: the rest is split at the bytes 0x00 0xFF into up
//       to 64 pieces, processed one after the other into one participant table, so a
//       join followed by its reports is reachable;
//   'S' a settings file: whatever is read is written and must read back the same.
// Beyond "no crash, no hang, no runaway allocation" it checks that the table stays in
// its limits and that only sound high-score lines are entered.

#include "exercise/exerciseoptions.h"
#include "exercise/highscores.h"
#include "network/netfolder.h"
#include "network/netsettingsfile.h"
#include "network/participanttable.h"
#include "platform/mailslotframe.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QCoreApplication>

namespace {

constexpr int kMaxPieces = 64;
const QString kMailBox = QStringLiteral("MASTER-1");

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_network: %s\n", what);
    std::abort();
}

void checkTable(const lw::ParticipantTable& table)
{
    if (table.participantCount() > lw::ParticipantTable::kMaxRows)
        fail("the table grew past its limit");
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            if (table.cell(row, column).size() > 99 + 3)
                fail("a cell holds more than a cell may");
}

void processPieces(QByteArrayView data, bool datagrams)
{
    lw::ParticipantTable table;
    table.reset({{0, 1}, {1, 2}, {5, 3}});
    table.enterHighScore = [](const lw::BestListDataTyp& entry) {
        if (!(entry.performance >= 0.0 && entry.performance <= 1.0) || entry.durationMs < 0 ||
            !lw::DateTimeOfDays(entry.start).isValid())
            fail("an unsound high-score line was entered");
    };
    qsizetype pos = 0;
    for (int piece = 0; piece < kMaxPieces && pos <= data.size(); ++piece) {
        qsizetype end = data.indexOf(QByteArrayView("\x00\xFF", 2), pos);
        if (end < 0)
            end = data.size();
        const QByteArrayView bytes = data.sliced(pos, end - pos);
        pos = end + 2;
        if (datagrams) {
            if (const auto m = lw::ParseMailslotDatagram(kMailBox, bytes))
                table.ProcessNetworkMessage(m->computer, m->text, m->user);
        } else if (const auto m = lw::ReadMessageFile(bytes)) {
            table.ProcessNetworkMessage(m->computer, m->text, m->user);
        }
        checkTable(table);
    }
    (void)table.AsTextTable();
}

void readSettings(QByteArrayView data)
{
    const auto settings = lw::ReadNetSettings(data, lw::ExerciseOptions{});
    if (!settings)
        return;
    const auto back = lw::ReadNetSettings(lw::WriteNetSettings(*settings), lw::ExerciseOptions{});
    if (!back || !(back->options == settings->options) ||
        back->initiatorComputer != settings->initiatorComputer)
        fail("a settings file read back differently");
    (void)lw::AddressesInHeader(settings->header);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    // Lives for the whole process; held by a static so it is no leak.
    static QCoreApplication* app = new QCoreApplication(qtArgc, qtArgv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1,
                              static_cast<qsizetype>(size - 1));
    switch (data[0]) {
    case 'D':
        processPieces(rest, true);
        break;
    case 'F':
        processPieces(rest, false);
        break;
    case 'S':
        readSettings(rest);
        break;
    default:
        break;
    }
    return 0;
}
