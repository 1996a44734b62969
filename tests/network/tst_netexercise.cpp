// A network exercise between an initiator and participants in one process: the folder's
// files, joining and its refusals, message files and mailbox messages, the end.
#include "netfixture.h"

#include "document/document.h"
#include "document/documenthost.h"
#include "editors/layouts.h"
#include "exercise/exerciserun.h"
#include "exercise/highscores.h"
#include "network/netfolder.h"
#include "network/netmessages.h"
#include "network/networkinitiator.h"
#include "network/networkparticipation.h"
#include "platform/random.h"
#include "support/bytebuilder.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::ByteBuilder;

namespace {

quint16 TestPortBase()
{
    // Same scheme as the mailbox tests, but starting at 33000: pid % 400 picks a block of 64
    // ports. For example, pid 1000 gives 33000 + 200·64 = 45800.
    return quint16(33000 + (QCoreApplication::applicationPid() % 400) * 64);
}

QStringList FilesIn(const QString& folder)
{
    // Returns plain file names only, sorted by name, so comparisons against literal lists do not
    // depend on directory order.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Every test exercise runs on channel KLASSE_7, so its files are named KLASSE_7-vqnnetzuebung.*.
// The method can be switched, and the initiator's mailbox port moves into this process's range.
struct Exercise : netfixture::OfferedExercise {
    explicit Exercise(int method = lw::NetzKomSettings::FilesOnly)
        : OfferedExercise(u"KLASSE_7"_s)
    {
        settings.method = method;
        initiator.MasterMailslot().setPortBase(TestPortBase());
    }

    bool initiate(const QStringList& labels = {u"Dach"_s, u"Tür"_s, u"Fenster"_s})
    {
        // The three default labels become the three objects that pupils answer below.
        return offer(labels);
    }
};

struct Pupil {
    // Each pupil has its own recorder, fake clock and seeded random source. Tests give each pupil
    // a different seed, and the two pupils joined together get different participant ids.
    explicit Pupil(quint32 seed)
        : random(seed)
    {
        participation.TNMailSlot().setPortBase(TestPortBase());
    }

    bool join(const Exercise& ex, const QString& name)
    {
        lw::DocumentHost host{lw::RunDocumentLayout};
        // Joins through the same folder settings the teacher used. Only on success are the id and
        // start time copied into run, so later reports carry them.
        if (!participation.JoinNetworkExercise(ex.settings, name, lw::ExerciseOptions{}, doc,
                                               host))
            return false;
        run.kind = lw::RunKind::NetworkParticipant;
        run.participantId = participation.participantId();
        run.startTime = participation.startTime();
        return true;
    }

    // Answers position object: wrong failures times, then right when solved.
    void answer(int object, int failures, bool solved)
    {
        // The document fields and run counters are set before ReportAction, because the report is
        // built from them.
        doc.Objektliste[object].ZielFehler = failures;
        doc.Objektliste[object].Zustand =
            solved ? lw::ExerciseState::Neutral : lw::ExerciseState::LockedCross;
        run.askedCount += 1;
        run.wrongCount += failures;
        run.rightCount += solved ? 1 : 0;
        participation.ReportAction(run, doc, object);
    }

    lwtest::RecordingMessages messages;
    lwtest::FakeClock clock;
    lw::SeededRandom random;
    lw::NetworkParticipation participation{messages, clock, random};
    lw::Document doc;
    lw::ExerciseRun run;
};

} // namespace

class TstNetExercise : public QObject {
    Q_OBJECT

private slots:
    void initiatingWritesTheExerciseFiles()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        QVERIFY(ex.initiator.initiated());
        // Initiating adds exactly three channel files next to the source: the .okx admission, the
        // .dat settings, and the .vqn copy of the document.
        QCOMPARE(FilesIn(ex.dir.path()),
                 (QStringList{u"KLASSE_7-vqnnetzuebung.dat"_s, u"KLASSE_7-vqnnetzuebung.okx"_s,
                              u"KLASSE_7-vqnnetzuebung.vqn"_s, u"quelle.lwd"_s}));
        QCOMPARE(lwtest::readFile(ex.files().admissionPath()),
                 ByteBuilder().str("NetzUebDateiOKX").bytes());
        QCOMPARE(lwtest::readFile(ex.files().documentPath()),
                 lwtest::readFile(ex.dir.filePath(u"quelle.lwd"_s)));
        const auto offer = lw::NetworkParticipation::LookForExercise(ex.files());
        QVERIFY(offer.available);
        // The offer title is read from the "  Haus  " document and comes back trimmed.
        QCOMPARE(offer.title, u"Haus"_s);
    }

    void theOfferNeedsAllThreeFiles_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::newRow("admission") << u".okx"_s;
        QTest::newRow("settings") << u".dat"_s;
        QTest::newRow("document") << u".vqn"_s;
    }

    void theOfferNeedsAllThreeFiles()
    {
        QFETCH(QString, removed);
        Exercise ex;
        QVERIFY(ex.initiate());
        // Removing any one of the three files hides the offer and makes joining fail.
        QVERIFY(QFile::remove(ex.dir.filePath(u"KLASSE_7-vqnnetzuebung"_s + removed)));
        QVERIFY(!lw::NetworkParticipation::LookForExercise(ex.files()).available);
        Pupil pupil(1);
        QVERIFY(!pupil.join(ex, u"Ana"_s));
    }

    void aDocumentWithoutTitleIsOfferedAsSuch()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        const QString source = ex.dir.filePath(u"ohne.lwd"_s);
        QVERIFY(netfixture::WriteLabelDocument(source, u"   "_s, {u"a"_s}));
        QVERIFY(QFile::remove(ex.files().documentPath()));
        // The offered document is replaced while the offer stands; a title of blanks only is shown
        // as "(kein Titel)".
        QVERIFY(QFile::copy(source, ex.files().documentPath()));
        QCOMPARE(lw::NetworkParticipation::LookForExercise(ex.files()).title, u"(kein Titel)"_s);
    }

    void participantsReportThroughMessageFiles()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        Pupil ana(1), ben(2);
        QVERIFY(ana.join(ex, u"Ana"_s));
        QVERIFY(ben.join(ex, u"Ben"_s));
        QCOMPARE(ana.doc.Objektliste.size(), 3);
        QVERIFY(ana.participation.participantId() != ben.participation.participantId());
        // Participant ids have 30 characters.
        QCOMPARE(ana.participation.participantId().size(), 30);
        // Message files are never left half written under their final name.
        for (const QString& name : FilesIn(ex.dir.path()))
            QVERIFY2(!name.endsWith(u".tmp"_s), qPrintable(name));
        // Each join leaves one -TN- message file in the folder.
        QCOMPARE(FilesIn(ex.dir.path()).filter(u"-TN-"_s).size(), 2);
        // This step takes in the two join files, so the three files counted next come only from
        // the answers.
        ex.initiator.MasterNetzKomTimerTimer();
        ana.answer(0, 0, true);
        ana.answer(1, 2, true);
        ben.answer(2, 2, false);
        QCOMPARE(FilesIn(ex.dir.path()).filter(u"-TN-"_s).size(), 3);

        // A single step reads every message file of the channel and removes it.
        ex.initiator.MasterNetzKomTimerTimer();
        QCOMPARE(FilesIn(ex.dir.path()).filter(u"-TN-"_s), QStringList());
        const lw::ParticipantTable& t = ex.initiator.table();
        QCOMPARE(t.participantCount(), 2);
        // Row order follows arrival, so Ana's row is found by the name in column 2 and Ben's is
        // the other of rows 1 and 2.
        const int anaRow = t.cell(1, 2) == u"Ana"_s ? 1 : 2;
        const int benRow = 3 - anaRow;
        // Object n's result sits in column 13 + n: each failure adds an "f", and a solved object
        // adds "ok". So 0 failures gives "ok", 2 failures then solved gives "ff ok", and 2
        // failures unsolved gives "ff".
        QCOMPARE(t.cell(anaRow, 13), u"ok"_s);
        QCOMPARE(t.cell(anaRow, 14), u"ff ok"_s);
        QCOMPARE(t.cell(benRow, 15), u"ff"_s);
        QCOMPARE(t.cell(benRow, 6), u"1"_s);
        QVERIFY(ex.messages.entries.isEmpty());
        // The initiator's timer keeps running while the exercise lasts.
        QVERIFY(ex.initiator.MasterNetzKomTimer().isActive());
    }

    void theEndIsReportedAfterPausesAndEntersTheHighScore_data()
    {
        QTest::addColumn<int>("endState");
        QTest::addColumn<QList<int>>("pauses");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("status");
        // End states 1 and 3 pause twice for 200 and add one high-score entry. State 2 pauses once
        // and adds none. Column 3 shows the status text for each.
        QTest::newRow("finished") << 1 << QList<int>{200, 200} << 1 << u"fertig"_s;
        QTest::newRow("timed out") << 3 << QList<int>{200, 200} << 1 << u"timeout"_s;
        QTest::newRow("aborted") << 2 << QList<int>{200} << 0 << u"abgebr."_s;
    }

    void theEndIsReportedAfterPausesAndEntersTheHighScore()
    {
        QFETCH(int, endState);
        QFETCH(QList<int>, pauses);
        QFETCH(int, entries);
        QFETCH(QString, status);
        Exercise ex;
        QVERIFY(ex.initiate());
        Pupil ana(3);
        QVERIFY(ana.join(ex, u"Ana"_s));
        ex.initiator.MasterNetzKomTimerTimer();
        ana.answer(0, 1, true);
        ex.initiator.MasterNetzKomTimerTimer();
        ana.run.endState = lw::EndState(endState);
        ana.run.clockText = u"02:05"_s;
        ana.run.elapsedMs = 125000;
        ana.participation.ReportEnd(ana.run, 0.5);
        // The fake clock records the pauses ReportEnd takes between its steps instead of waiting.
        QCOMPARE(ana.clock.pauses, pauses);
        ex.initiator.MasterNetzKomTimerTimer();
        QCOMPARE(ex.initiator.table().cell(1, 3), status);
        QCOMPARE(ex.initiator.table().cell(1, 5), u"02:05"_s);
        lwtest::RecordingMessages quiet;
        const auto list = lw::LoadHighScores(ex.files().highScorePath(), true, quiet, ex.clock);
        // A missing list counts as zero entries, which is the expected result for the aborted run.
        QCOMPARE(list ? list->size() : 0, entries);
        if (entries) {
            QCOMPARE(list->at(0).name, u"Ana"_s);
            QCOMPARE(list->at(0).durationMs, 125000);
            QCOMPARE(list->at(0).performance, 0.5);
        }
    }

    void removingTheAdmissionStopsJoinsButNotReports()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        Pupil ana(4);
        QVERIFY(ana.join(ex, u"Ana"_s));
        ex.initiator.MasterNetzKomTimerTimer();
        // Withdrawing admission deletes the .okx file. Later joins fail, even Ana's rejoin, but
        // her reports are still taken in.
        QVERIFY(ex.initiator.SetAdmission(false));
        QVERIFY(!QFile::exists(ex.files().admissionPath()));
        QVERIFY(!ex.initiator.admitting());
        // No new join, and no rejoin of the pupil who is already in.
        Pupil ben(5);
        QVERIFY(!ben.join(ex, u"Ben"_s));
        QVERIFY(!ana.join(ex, u"Ana"_s));
        ana.answer(0, 0, true);
        ex.initiator.MasterNetzKomTimerTimer();
        QCOMPARE(ex.initiator.table().participantCount(), 1);
        QCOMPARE(ex.initiator.table().cell(1, 13), u"ok"_s);
        // Admitting again lets pupils join again.
        QVERIFY(ex.initiator.SetAdmission(true));
        QVERIFY(ben.join(ex, u"Ben"_s));
    }

    void admissionWithoutAnExerciseSaysSo()
    {
        Exercise ex;
        // Without a running exercise SetAdmission fails and shows one message.
        QVERIFY(!ex.initiator.SetAdmission(true));
        QCOMPARE(ex.messages.texts(), QStringList{u"Es ist keine Netzwerk-Übung aktiv."_s});
    }

    void anUnwritableFolderShowsTheWriteErrorAndTheRunGoesOn()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        Pupil ana(6);
        QVERIFY(ana.join(ex, u"Ana"_s));
        // The folder goes away under the running exercise (a lost network drive).
        QVERIFY(QDir(ex.dir.path()).removeRecursively());
        ana.answer(0, 0, true);
        ana.answer(1, 1, true);
        const QStringList errors = ana.messages.errors();
        QCOMPARE(errors.size(), 2);
        for (const QString& e : errors) {
            QVERIFY2(e.startsWith(u"Die Datei \""_s + QDir::toNativeSeparators(ex.dir.path())),
                     qPrintable(e));
            QVERIFY(e.endsWith(u"\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                               "- Ungültiger Ordner oder Dateiname\r\n"
                               "- Fehlende Schreibzugriffsberechtigung im Netzwerk"_s));
        }
        QVERIFY(ana.participation.joined());
    }

    void messageFilesAreHandledSafely()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        const QString base = ex.dir.filePath(u"KLASSE_7-vqnnetzuebung-TN-"_s);
        // A complete message, byte by byte.
        QVERIFY(!lwtest::writeFile(base + u"AAAAAAAAAAAA.dat"_s,
                                   ByteBuilder()
                                       .str("Message")
                                       .str("schueler")
                                       .str("PC-9")
                                       .str("TN-INIT\r\nID1\r\nCem\r\n10:00:00\r\n")
                                       .bytes())
                     .isEmpty());
        // Empty (still being written elsewhere): only deleted.
        QVERIFY(!lwtest::writeFile(base + u"BBBBBBBBBBBB.dat"_s, {}).isEmpty());
        // Damaged: a length beyond the end.
        QVERIFY(!lwtest::writeFile(base + u"CCCCCCCCCCCC.dat"_s,
                                   ByteBuilder().str("Message").i32(99999).bytes())
                     .isEmpty());
        // Half written: not taken.
        QVERIFY(!lwtest::writeFile(base + u"DDDDDDDDDDDD.tmp"_s, "xx").isEmpty());
        // Another channel's message: not taken.
        QVERIFY(!lwtest::writeFile(ex.dir.filePath(u"ANDERER-vqnnetzuebung-TN-EEEEEEEEEEEE.dat"_s),
                                   "xx")
                     .isEmpty());
        // One step reads the complete file, deletes the empty and damaged ones, reports only the
        // damaged one, and leaves the .tmp file and the other channel's file in place.
        ex.initiator.MasterNetzKomTimerTimer();
        QCOMPARE(ex.initiator.table().participantCount(), 1);
        // Column 1 holds the computer name taken from the message header.
        QCOMPARE(ex.initiator.table().cell(1, 1), u"PC-9"_s);
        QCOMPARE(ex.messages.errors(),
                 QStringList{u"Fehler beim Einlesen der Datei \""_s +
                             QDir::toNativeSeparators(base + u"CCCCCCCCCCCC.dat"_s) + u'"'});
        const QStringList left = FilesIn(ex.dir.path()).filter(u"-TN-"_s);
        QCOMPARE(left, (QStringList{u"ANDERER-vqnnetzuebung-TN-EEEEEEEEEEEE.dat"_s,
                                    u"KLASSE_7-vqnnetzuebung-TN-DDDDDDDDDDDD.tmp"_s}));
    }

    void filesOfOneStepAreHandledOldestFirst()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        const QString base = ex.dir.filePath(u"KLASSE_7-vqnnetzuebung-TN-"_s);
        const auto message = [](const QString& text) {
            return lw::MessageFileBytes({u"u"_s, u"PC-1"_s, text});
        };
        // The join's file sorts last by name but was written first.
        const QString join = base + u"ZZZZZZZZZZZZ.dat"_s;
        const QString answer = base + u"AAAAAAAAAAAA.dat"_s;
        QVERIFY(!lwtest::writeFile(join, message(u"TN-INIT\r\nID\r\nAna\r\n10:00:00\r\n"_s))
                     .isEmpty());
        QVERIFY(!lwtest::writeFile(answer, message(lw::MessageText(
                                               {u"TN-AKTION"_s, u"ID"_s, u"1"_s, u"0"_s, u"0"_s,
                                                u"0"_s, u"10:00:00"_s, u"1"_s, u"1"_s, u"0"_s,
                                                u"2"_s, u"00:05"_s, u"100.0"_s, u"33.3"_s,
                                                u"5"_s})))
                     .isEmpty());
        const QDateTime now = QDateTime::currentDateTime();
        // The join's file time is set 10 seconds earlier than the answer's, so the step must order
        // files by time, not by name.
        for (const auto& [path, time] : {std::pair{join, now.addSecs(-10)}, std::pair{answer, now}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
        }
        ex.initiator.MasterNetzKomTimerTimer();
        QCOMPARE(ex.initiator.table().participantCount(), 1);
        QCOMPARE(ex.initiator.table().cell(1, 14), u"ok"_s);
    }

    void endingAsksThenRemovesTheFilesButKeepsTheHighScores()
    {
        Exercise ex;
        QVERIFY(ex.initiate());
        lwtest::writeFile(ex.files().highScorePath(), "liste");
        lwtest::writeFile(ex.dir.filePath(u"KLASSE_7-vqnnetzuebung-TN-QQQQQQQQQQQQ.dat"_s), "x");
        // The recorder's queued answer decides the confirmation: No keeps the exercise and its
        // files, and Yes ends it.
        ex.messages.answers = {lw::Messages::Answer::No};
        QVERIFY(!ex.initiator.EndNetworkExercise(true));
        QVERIFY(ex.initiator.initiated());
        QCOMPARE(ex.messages.texts().size(), 1);
        QVERIFY(ex.messages.texts().at(0).startsWith(u"Netzwerk-Übung beenden?\r\n"_s));
        ex.messages.answers = {lw::Messages::Answer::Yes};
        QVERIFY(ex.initiator.EndNetworkExercise(true));
        QVERIFY(!ex.initiator.initiated());
        QVERIFY(!ex.initiator.MasterNetzKomTimer().isActive());
        // Ending removes the channel's files and leftover message files but keeps the .hsc
        // high-score list and the source document.
        QCOMPARE(FilesIn(ex.dir.path()),
                 (QStringList{u"KLASSE_7-vqnnetzuebung.hsc"_s, u"quelle.lwd"_s}));
    }

    void initiatingIntoAMissingDriveFails()
    {
        Exercise ex;
        // A file where the folder should be: nothing can be written below it.
        lwtest::writeFile(ex.dir.filePath(u"datei"_s), "x");
        // A file stands where the folder should be, so Initiate cannot write and reports exactly
        // one write error.
        ex.settings.folder = ex.dir.filePath(u"datei"_s) + u'/';
        QVERIFY(!ex.initiate());
        QVERIFY(!ex.initiator.initiated());
        QCOMPARE(ex.messages.errors().size(), 1);
        QVERIFY(ex.messages.errors().at(0).contains(u"kann nicht geschrieben werden"_s));
    }

    void participantsReportThroughTheMailbox()
    {
        // Combined mode activates the teacher's mailbox, and reports arrive as datagrams instead
        // of files.
        Exercise ex(lw::NetzKomSettings::Combined);
        QVERIFY(ex.initiate());
        QVERIFY(ex.initiator.MasterMailslot().Active());
        QSignalSpy spy(&ex.initiator, &lw::NetworkInitiator::tableChanged);
        Pupil ana(7);
        QVERIFY(ana.join(ex, u"Ana"_s));
        // The pupil only sends; the port stays the teacher's.
        QVERIFY(!ana.participation.TNMailSlot().Active());
        ana.answer(0, 1, true);
        // Delivery depends on the mailbox's polling timer, so the check retries for up to 3
        // seconds until one failure then solved shows as "f ok".
        QTRY_COMPARE_WITH_TIMEOUT(ex.initiator.table().cell(1, 13), u"f ok"_s, 3000);
        // Nothing went through the folder.
        QCOMPARE(FilesIn(ex.dir.path()).filter(u"-TN-"_s), QStringList());
        QCOMPARE(ex.initiator.table().cell(1, 2), u"Ana"_s);
        // The join and the answer each change the table, so tableChanged fires at least twice.
        QVERIFY(spy.size() >= 2);
        ex.initiator.EndNetworkExercise(false);
        // Ending without asking also deactivates the mailbox.
        QVERIFY(!ex.initiator.MasterMailslot().Active());
    }

    void channelsAreFileNameSafe_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << u"MASTER-1"_s << true;
        QTest::newRow("underscore") << u"kl_7b"_s << true;
        // Valid channels here are at most eight characters of ASCII letters, digits, hyphen or
        // underscore. Empty names, nine characters, slashes, backslashes, blanks, wildcards and
        // umlauts are refused.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("nine characters") << u"ABCDEFGHI"_s << false;
        QTest::newRow("slash") << u"../x"_s << false;
        QTest::newRow("backslash") << u"a\\b"_s << false;
        QTest::newRow("blank") << u"a b"_s << false;
        QTest::newRow("wildcard") << u"a*"_s << false;
        QTest::newRow("umlaut") << u"Klasse-ä"_s << false;
    }

    void channelsAreFileNameSafe()
    {
        QFETCH(QString, channel);
        QFETCH(bool, valid);
        QCOMPARE(lw::ValidChannel(channel), valid);
    }

    void accessTest()
    {
        QTemporaryDir dir;
        QVERIFY(lw::FolderAccessTest(dir.path()));
        // The probe takes the first free name and leaves nothing behind.
        lwtest::writeFile(dir.filePath(u"AVXZ_1"_s), "x");
        QVERIFY(lw::FolderAccessTest(dir.path() + u'/'));
        QCOMPARE(FilesIn(dir.path()), QStringList{u"AVXZ_1"_s});
        QVERIFY(!lw::FolderAccessTest(dir.filePath(u"fehlt"_s)));
        QCOMPARE(lw::AccessFailedText(u"/x/"_s, true),
                 u"Sie verfügen nicht über ausreichende Zugriffsrechte für den angegebenen "
                 "Kommunikationsordner. Für diesen Ordner (/x/) benötigen Sie Lese- und "
                 "Schreibzugriffsrechte. \r\n\r\nSetzen Sie die nötigen Zugriffsrechte oder "
                 "wählen Sie unter dem Menüpunkt \"Optionen / Kommunikationsordner...\" ein "
                 "anderes Verzeichnis aus. Wenden Sie sich gegebenenfalls an Ihren "
                 "Netzwerk-Administrator."_s);
        // Passing false leaves out the hint about the menu item.
        QVERIFY(!lw::AccessFailedText(u"/x/"_s, false).contains(u"Menüpunkt"_s));
    }
};

QTEST_GUILESS_MAIN(TstNetExercise)
#include "tst_netexercise.moc"
