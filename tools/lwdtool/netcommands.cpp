/*
 * Runs the two headless network-exercise commands on the library's network classes. RunNetInitiate
 * reads a document and re-serializes it into memory. It then offers it, prints the port and spins
 * an event loop until enough participants are done or the time runs out, and finally ends the
 * exercise and prints the participant table. RunNetJoin polls the shared folder until an exercise
 * is offered, then joins it. It answers every query object with seeded random wrong attempts,
 * reporting each step, and then reports the end and leaves. Both depend on the Qt event loop
 * running, so sends and name lookups can go on between steps.
 */
#include "netcommands.h"

#include "commands.h"
#include "console.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "exercise/exerciseclock.h"
#include "exercise/exerciserun.h"
#include "exercise/keyfigures.h"
#include "exercise/querylist.h"
#include "network/netfolder.h"
#include "network/networkinitiator.h"
#include "network/networkparticipation.h"
#include "platform/clock.h"
#include "platform/machinenames.h"
#include "platform/random.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace lwdtool {

namespace {

lw::NetzKomSettings SettingsOf(const CommandLine& line, const QString& folder)
{
    // The folder gets a trailing slash, and filesOnly picks the files-only transport instead of
    // the combined one.
    return {lw::WithTrailingSlash(folder), line.channel,
            line.filesOnly ? lw::NetzKomSettings::FilesOnly : lw::NetzKomSettings::Combined};
}

// Lets the event loop run for ms milliseconds: queued sends and name lookups go on.
void RunEvents(int ms)
{
    // A nested loop blocks the caller for the given time while still delivering timers and socket
    // events.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The participants that are done: aborted, or finished with their high-score line in.
int DoneCount(const lw::ParticipantTable& table)
{
    int done = 0;
    // Participant rows are numbered from 1 up to participantCount inclusive. A row counts as done
    // once its high-score line is entered, or when column 3 reads "abgebr.".
    for (int row = 1; row <= table.participantCount(); ++row)
        if (table.highScoreEntered(row) || table.cell(row, 3) == u"abgebr.")
            ++done;
    return done;
}

// On an invalid channel the message is printed here and false is returned; callers then exit with
// the usage code.
bool ValidChannelOrSay(const QString& channel)
{
    if (lw::ValidChannel(channel))
        return true;
    WriteStderr(QStringLiteral("Der Kommunikationskanal darf nur Buchstaben, Ziffern, \"-\" und "
                               "\"_\" enthalten."));
    return false;
}

} // namespace

int RunNetInitiate(const CommandLine& line)
{
    if (!ValidChannelOrSay(line.channel))
        return kExitUsage;
    ConsoleMessages messages;
    lw::Document doc;
    lw::DocumentHost host{lw::RunDocumentLayout};
    // Read problems are reported through ConsoleMessages, so failing only needs the exit code
    // here.
    if (!lw::ReadDocument(doc, line.files.at(0), false, 0, messages, host))
        return kExitFailure;
    // The offered bytes come from writing the loaded document into memory, not from the file on
    // disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!lw::WriteDocumentTo(doc, buffer))
        return kExitFailure;

    lw::SystemClock clock;
    lw::NetworkInitiator initiator(messages, clock);
    lw::NetzUebungSettings exercise;
    exercise.header = lw::NetSettingsHeader(lw::OwnAddresses());
    exercise.initiatorComputer = lw::ComputerName();
    // The document type's forced option values are written into the exercise options before the
    // offer goes out.
    lw::ApplyForcedValues(doc.Header.DokTyp, exercise.options);
    const lw::NetzKomSettings settings = SettingsOf(line, line.folder);
    if (!initiator.Initiate(settings, bytes, exercise, lw::PositionColumns(doc)))
        return kExitFailure;
    // When mailslot transport is chosen and the master mailslot could not start, the port is named
    // in the error and the command fails before printing anything.
    if (settings.viaMailslot() && !initiator.MasterMailslot().Active()) {
        WriteStderr(QStringLiteral("Der Empfang über Port %1 ist nicht möglich (belegt?).")
                        .arg(initiator.MasterMailslot().PortFor(
                            line.channel, initiator.MasterMailslot().PortBase())));
        return kExitFailure;
    }
    // Files-only transport has no listening port, so "port 0" is printed.
    const int port = settings.viaMailslot()
                         ? initiator.MasterMailslot().PortFor(line.channel,
                                                              initiator.MasterMailslot().PortBase())
                         : 0;
    WriteStdout("port " + QByteArray::number(port) + '\n');

    QEventLoop loop;
    // With until at 0 the target counts as met from the start, and the loop simply runs for the
    // full time. With until 3, the third finished participant ends the loop early and gives
    // kExitOk. A timeout with only two done gives kExitFailure.
    bool reached = line.until == 0;
    QTimer::singleShot(line.seconds * 1000, &loop, &QEventLoop::quit);
    QObject::connect(&initiator, &lw::NetworkInitiator::tableChanged, &loop, [&] {
        if (line.until > 0 && DoneCount(initiator.table()) >= line.until) {
            reached = true;
            loop.quit();
        }
    });
    loop.exec();
    // The exercise is ended and the table printed whether the loop stopped early or by timeout.
    initiator.EndNetworkExercise(false);
    WriteStdout(lw::GridAsText(initiator.table().AsTextTable()).toUtf8());
    return reached ? kExitOk : kExitFailure;
}

int RunNetJoin(const CommandLine& line)
{
    if (!ValidChannelOrSay(line.channel))
        return kExitUsage;
    ConsoleMessages messages;
    lw::SystemClock clock;
    // Seeding makes the number of wrong attempts per object repeatable from run to run.
    lw::SeededRandom random(quint32(line.seed));
    lw::NetworkParticipation participation(messages, clock, random);
    const lw::NetzKomSettings settings = SettingsOf(line, line.files.at(0));
    const lw::NetzUebungFolder files{settings.folder, settings.channel};

    // Waits for the offer as the start dialog does, every 500 ms.
    const QDeadlineTimer deadline(line.seconds * 1000);
    // Polls every 500 ms until the exercise is available, and gives up once the deadline of
    // line.seconds has passed.
    while (!lw::NetworkParticipation::LookForExercise(files).available) {
        if (deadline.hasExpired()) {
            WriteStderr(QStringLiteral("Netzwerk-Übung nicht initiiert."));
            return kExitFailure;
        }
        RunEvents(500);
    }
    lw::Document doc;
    lw::DocumentHost host{lw::RunDocumentLayout};
    if (!participation.JoinNetworkExercise(settings, line.name, lw::ExerciseOptions{}, doc, host))
        return kExitFailure;

    lw::ExerciseRun run;
    run.kind = lw::RunKind::NetworkParticipant;
    run.exerciseView = true;
    run.options = participation.exercise().options;
    run.participantId = participation.participantId();
    run.participantName = line.name;
    run.startTime = participation.startTime();
    QList<int> positions;
    // Only query objects of this document type are answered; each one is set Open first, and its
    // index is kept.
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        if (lw::IsQueryObject(doc.Header.DokTyp, doc.Objektliste[i].Typ)) {
            positions.append(i);
            doc.Objektliste[i].Zustand = lw::ExerciseState::Open;
        }
    }
    run.totalCount = int(positions.size());
    run.openCount = run.totalCount;
    QElapsedTimer elapsed;
    elapsed.start();
    // Each report carries the elapsed time and the clock text in whole seconds, then lets events
    // run for 20 ms so the message can go out.
    const auto report = [&](int object) {
        run.elapsedMs = elapsed.elapsed();
        run.clockText = lw::FormatClock(run.elapsedMs / 1000);
        participation.ReportAction(run, doc, object);
        RunEvents(20);
    };
    for (const int object : positions) {
        ++run.askedCount;
        lw::ObjDataTyp& target = doc.Objektliste[object];
        // Up to two wrong attempts, then the right answer.
        const int wrong = random.bounded(3);
        for (int w = 0; w < wrong; ++w) {
            ++target.ZielFehler;
            run.wrongCount += 1;
            report(object);
        }
        // The solved state follows the exercise's ZuordnungRichtig option: 1 shows a tick,
        // anything else leaves the object neutral.
        target.Zustand = run.options.ZuordnungRichtig == 1 ? lw::ExerciseState::SolvedTick
                                                           : lw::ExerciseState::Neutral;
        run.rightCount += 1;
        --run.openCount;
        // The state becomes Finished before the last object's report, so that report already
        // carries it.
        if (run.openCount == 0)
            run.endState = lw::EndState::Finished;
        report(object);
    }
    // Set again here so that a document without query objects also ends as Finished.
    run.endState = lw::EndState::Finished;
    const lw::KeyFigures figures = lw::ComputeKeyFigures(run, doc.Header.DokTyp);
    participation.ReportEnd(run, figures.performance);
    // The last messages may still wait for the initiator's name to resolve.
    RunEvents(300);
    // Leave comes only after the end report and the 300 ms pause.
    participation.Leave();
    return kExitOk;
}

} // namespace lwdtool
