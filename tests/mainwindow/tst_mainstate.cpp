// The main window's state from start to shutdown: settings from the store, the central
// file and the keyring, the command line, the file commands with their messages, and the
// questions that guard the Document and the end of the program.
#include "common/progress.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "document/fileerrors.h"
#include "document/folderbranding.h"
#include "mainstatefixture.h"
#include "mainwindow/batchprotection.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/mainwindowtexts.h"
#include "pictures/scalefolder.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "settingsfixture.h"
#include "support/bytebuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <memory>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

namespace {

// The caption with no document open; with one, " - " and the file name are appended.
const QString kCaption = u"Lernwerk - Interaktive Lernmaterialien"_s;
// Tests tell whether a save happened by reading the header back and checking for kTitel or
// kNeuerTitel.
const QString kTitel = u"Erste Seite"_s;
const QString kNeuerTitel = u"Geänderte Seite"_s;

// The expected message texts are spelled out here, not taken from the program's own text
// functions, so any change to the wording fails the tests.
QString missing(const QString& path)
{
    return u"Die Datei \""_s + path + u"\" existiert nicht."_s;
}

// The lines of the message are separated by "\r\n".
QString unreadable(const QString& path)
{
    return u"Die Datei \""_s + path +
           u"\" kann nicht gelesen werden. Mögliche Ursachen:\r\n"
           u"- Datei existiert nicht\r\n- Ungültiges Dateiformat\r\n"
           u"- Fehlende Lesezugriffsberechtigung im Netzwerk"_s;
}

QString unwritable(const QString& path)
{
    return u"Die Datei \""_s + path +
           u"\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
           u"- Ungültiger Ordner oder Dateiname\r\n"
           u"- Fehlende Schreibzugriffsberechtigung im Netzwerk"_s;
}

// Tests pass "<doc>" as the path and replace it with the real one later.
QString changeQuestion(const QString& path)
{
    return u"Änderungen im aktuellen Dokument unter \""_s + path + u"\" speichern?"_s;
}

const QString kUebungFrage =
    u"Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?"_s;
const QString kPuzzleFrage =
    u"Das aktuelle Schiebepuzzle ist noch nicht gelöst.\r\nÜbung wirklich abbrechen?"_s;
const QString kNeuFrage = u"Aktuelles Dokument speichern?"_s;

// Returns the "(unreadable)" marker when the header cannot be read, so a failed comparison shows a
// read failure rather than an empty title.
QString headerTitle(const QString& path)
{
    lw::HeaderDataTyp header;
    return lw::ReadHeader(path, header) ? header.Titel : u"(unreadable)"_s;
}

// One run of the program on stores that outlive it, so a second run sees what the
// first one left behind.
class Run {
public:
    // The temporary installation: root() is substituted for "<root>", and folders() is handed to
    // MainState.
    lwtest::Installation inst;
    // The stores belong to Run rather than to MainState, so a second start() builds a new
    // MainState on what the first run left.
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages messages;
    std::unique_ptr<lw::MainState> state;
    QStringList foldersShown; // every folder the topic menu was rebuilt for
    int shown = 0;            // how often the window was told to refresh

    // A fresh program: settings, then the command line.
    lw::MainState& start(const QString& argument = {}, const QString& working = {})
    {
        // Assigning a new MainState destroys any earlier one.
        state = std::make_unique<lw::MainState>(messages, store, secrets, inst.folders());
        // The callbacks are connected before settings and command line are applied, so folder
        // changes made during start are already recorded.
        state->folderChanged = [this](const QString& folder) { foldersShown.append(folder); };
        state->documentShown = [this] { ++shown; };
        // Settings are read before the command line is applied; the rows with a topic folder in
        // the central file depend on this order.
        state->ReadAllSettings();
        state->ApplyCommandLine(argument, working);
        return *state;
    }

    // "<root>" in a table entry stands for the temporary folder.
    QString resolve(QString text) const { return text.replace(u"<root>"_s, inst.root()); }
    // Takes the list by value and replaces "<root>" in every entry of the copy.
    QStringList resolve(QStringList texts) const
    {
        for (QString& t : texts)
            t = resolve(t);
        return texts;
    }
};

} // namespace

class TestMainState : public QObject {
    Q_OBJECT

private slots:
    void emptyStoreAndNoCentralFileGiveTheDefaults();
    void centralFileWinsOverTheUserStore_data();
    void centralFileWinsOverTheUserStore();
    void exchangeAccessCodeNeedsAcceptedTerms_data();
    void exchangeAccessCodeNeedsAcceptedTerms();
    void secretsGoToTheKeyringOnly_data();
    void secretsGoToTheKeyringOnly();
    void settingsThatCannotBeWrittenAreReported();
    void commandLine_data();
    void commandLine();
    void questionsBeforeLeavingTheDocument_data();
    void questionsBeforeLeavingTheDocument();
    void openingABrokenFileLeavesTheEmptyDocument();
    void save_data();
    void save();
    void closeReturnsToTheEmptyDocument();
    void beginningANewDocument_data();
    void beginningANewDocument();
    void brandingForTheWholeFolder_data();
    void brandingForTheWholeFolder();
    void batchPictureProtection_data();
    void batchPictureProtection();
    void scalingPicturesOfTheWholeFolder();
    void scalingTheFolderWaitsForTheObjectEditor();
};

void TestMainState::emptyStoreAndNoCentralFileGiveTheDefaults()
{
    Run run;
    QVERIFY(run.inst.isValid());
    lw::MainState& state = run.start();

    const lw::ProgramSettings& s = state.settings();
    QCOMPARE(s.WerkzeugPos, 0);
    QVERIFY(s.Sound);
    QVERIFY(s.UebNameEingabe);
    // The lowest share needed for each of the five grades.
    QCOMPARE(s.NoteMinQuote, (std::array<double, 5>{0.85, 0.70, 0.55, 0.40, 0.25}));
    QCOMPARE(s.NetzKomKanal, u"MASTER-1"_s);
    // The folders follow the installation, not a fixed place.
    QCOMPARE(s.ProtOrdner, run.inst.programFolder() + u"protokolle/"_s);
    QCOMPARE(s.NetzKomOrdner, run.inst.programFolder() + u"kom/"_s);
    // Every setting is compared with the defaults; diff lists the ones that differ and is printed
    // when the check fails.
    const QString diff = lwtest::differences(
        lwtest::snapshot(lw::DefaultSettings(run.inst.folders())), lwtest::snapshot(s));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    QVERIFY(run.messages.entries.isEmpty());
    // With no argument the program folder becomes the current folder.
    QCOMPARE(state.currentFolder(), run.inst.programFolder());
    QVERIFY(!state.document().IsPresent());
    QCOMPARE(state.WindowCaption(), kCaption);
    QCOMPARE(state.TitleLabel(), u" (ohne Titel)"_s);
    // Reading alone writes nothing back.
    QVERIFY(run.store.names().isEmpty());
}

void TestMainState::centralFileWinsOverTheUserStore_data()
{
    QTest::addColumn<QVariantMap>("user");    // the per-user store at start
    QTest::addColumn<QByteArray>("ini");      // config.ini in the program folder
    QTest::addColumn<QVariantMap>("changes"); // the settings that differ from the defaults

    const QVariantMap none;
    // left is the only setting expected to differ from the defaults in these rows.
    const QVariantMap left{{u"Opt-WerkzeugPos"_s, 1}};
    QTest::newRow("enabled Optionen puts the tool bar left")
        << none << "[Optionen]\r\nOptionenDefZentral=1\r\nWerkzeugPos=1\r\n"_ba << left;
    // Tonausgabe=1 in the central file puts sound back to its default against the user's false,
    // while the WerkzeugPos missing there keeps the user's 1.
    QTest::newRow("an enabled key beats the user's value, a missing key keeps it")
        << QVariantMap{{u"Opt-Sound"_s, false}, {u"Opt-WerkzeugPos"_s, 1}}
        << "[Optionen]\r\nOptionenDefZentral=1\r\nTonausgabe=1\r\n"_ba << left;
    // With the switch at 0, the user's WerkzeugPos=1 stays, although the file says 0.
    QTest::newRow("a disabled section changes nothing")
        << left << "[Optionen]\r\nOptionenDefZentral=0\r\nWerkzeugPos=0\r\nTonausgabe=0\r\n"_ba
        << left;
    // Without their DefZentral keys, neither the Optionen nor the Ordner section is applied.
    QTest::newRow("a section without its switch changes nothing")
        << none << "[Optionen]\r\nWerkzeugPos=1\r\n[Ordner]\r\nOrdnerProtokoll=/srv/prot\r\n"_ba
        << none;
    // Note2=45 becomes the share 0.45; the missing first grade keeps the user's 0.5.
    QTest::newRow("grades in percent, a missing one keeps the user's share")
        << QVariantMap{{u"Opt-NoteMinQuote1"_s, 0.5}}
        << "[Notenskala]\r\nNotenskalaDefZentral=1\r\nNote2=45\r\n"_ba
        << QVariantMap{{u"Opt-NoteMinQuote1"_s, 0.5}, {u"Opt-NoteMinQuote2"_s, 0.45}};
}

void TestMainState::centralFileWinsOverTheUserStore()
{
    QFETCH(QVariantMap, user);
    QFETCH(QByteArray, ini);
    QFETCH(QVariantMap, changes);

    Run run;
    // The user values are in the store before the program starts.
    for (auto it = user.cbegin(); it != user.cend(); ++it)
        run.store.setValue(it.key(), it.value());
    QVERIFY(run.inst.writeConfig(ini));
    lw::MainState& state = run.start();

    // The expected settings are the defaults with this row's changes laid over them.
    const QVariantMap expected =
        lwtest::overlaid(lwtest::snapshot(lw::DefaultSettings(run.inst.folders())), changes);
    const QString diff = lwtest::differences(expected, lwtest::snapshot(state.settings()));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(run.messages.entries.isEmpty());
}

void TestMainState::exchangeAccessCodeNeedsAcceptedTerms_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    const QByteArray enabled =
        "[Tauschboerse]\r\nTauschboerseDefZentral=1\r\nName=Schule\r\nZugangscode=ZENTRAL\r\n"_ba;
    // The name is taken from the central file, but the access code stays empty unless
    // AGB_akzeptiert=1, even though the keyring holds one.
    QTest::newRow("terms not mentioned") << enabled << u"Schule"_s << QString();
    QTest::newRow("terms refused") << enabled + "AGB_akzeptiert=0\r\n" << u"Schule"_s << QString();
    QTest::newRow("terms accepted") << enabled + "AGB_akzeptiert=1\r\n"
                                    << u"Schule"_s << u"ZENTRAL"_s;
    // With the section switched off the name keeps its empty default, and the code comes from the
    // keyring.
    QTest::newRow("section disabled")
        << "[Tauschboerse]\r\nTauschboerseDefZentral=0\r\nName=Schule\r\nZugangscode=ZENTRAL\r\n"_ba
        << QString() << u"AUS-DEM-SCHLUESSELBUND"_s;
}

void TestMainState::exchangeAccessCodeNeedsAcceptedTerms()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, name);
    QFETCH(QString, code);

    Run run;
    // A code is already in the keyring, so each row shows whether the central file's code replaces
    // it.
    QVERIFY(run.secrets.write(u"TB-Zugangscode"_s, u"AUS-DEM-SCHLUESSELBUND"_s));
    QVERIFY(run.inst.writeConfig(section));
    lw::MainState& state = run.start();

    QCOMPARE(state.settings().TBName, name);
    QCOMPARE(state.settings().TBZugangscode, code);
}

void TestMainState::secretsGoToTheKeyringOnly_data()
{
    QTest::addColumn<QString>("plainName"); // a clear value left in the store, if any
    QTest::addColumn<QString>("setInRun");  // the password the user enters, if any
    QTest::addColumn<bool>("keyring");      // whether a keyring answers
    QTest::addColumn<QString>("password");  // what the run works with
    QTest::addColumn<QString>("nextRun");   // what the next run finds

    QTest::newRow("entered during the run")
        << QString() << u"geheim"_s << true << u"geheim"_s << u"geheim"_s;
    // A clear value under the old name is read as the password and must end up in the keyring.
    QTest::newRow("clear value of an older installation")
        << u"TB-Kennwort"_s << QString() << true << u"alt"_s << u"alt"_s;
    // The old name is found whatever its capitalisation.
    QTest::newRow("clear value in another spelling")
        << u"tb-KENNWORT"_s << QString() << true << u"alt"_s << u"alt"_s;
    // Without a keyring the password works for this run only, and the next run finds none.
    QTest::newRow("entered without a keyring")
        << QString() << u"geheim"_s << false << u"geheim"_s << QString();
    QTest::newRow("clear value without a keyring")
        << u"TB-Kennwort"_s << QString() << false << u"alt"_s << QString();
}

void TestMainState::secretsGoToTheKeyringOnly()
{
    QFETCH(QString, plainName);
    QFETCH(QString, setInRun);
    QFETCH(bool, keyring);
    QFETCH(QString, password);
    QFETCH(QString, nextRun);

    Run run;
    // false makes the memory keyring refuse to answer.
    run.secrets.setAvailable(keyring);
    if (!plainName.isEmpty())
        run.store.setValue(plainName, u"alt"_s);
    lw::MainState& state = run.start();
    if (!setInRun.isEmpty())
        state.settings().TBKennwort = setInRun;
    QCOMPARE(state.settings().TBKennwort, password);

    // With no document open RequestClose leaves at once and writes the settings.
    QVERIFY(state.RequestClose());
    // Never in the clear, under no name.
    QVERIFY(!run.store.value(u"TB-Kennwort"_s));
    const QStringList names = run.store.names();
    // Some settings were written, so the loop below has real entries to check.
    QVERIFY(!names.isEmpty());
    // No stored value, under any name, may equal the password.
    for (const QString& name : names)
        QVERIFY2(run.store.value(name)->toString() != password, qPrintable(name));
    if (keyring) {
        QCOMPARE(run.secrets.secrets().value(u"TB-Kennwort"_s), password);
        QVERIFY(run.messages.entries.isEmpty());
    } else {
        // The user learns that the password is kept for this run only.
        QCOMPARE(run.messages.entries.size(), 1);
        QCOMPARE(run.messages.entries.constFirst().kind,
                 RecordingMessages::Entry::Kind::Information);
    }

    // A second start on the same stores shows what the next run finds.
    QCOMPARE(run.start().settings().TBKennwort, nextRun);
}

void TestMainState::settingsThatCannotBeWrittenAreReported()
{
    Run run;
    lw::MainState& state = run.start();
    state.settings().WerkzeugPos = 1;
    // The store now reports failure when it syncs.
    run.store.syncSucceeds = false; // a full disk, a home folder made read-only

    // The program still ends, but not without a word.
    QVERIFY(state.RequestClose());
    // The program still closes, and a single error names the settings file.
    QCOMPARE(run.messages.errors(), QStringList{lw::FileUnwritableMessage(u"Lernwerk.ini"_s)});
}

void TestMainState::commandLine_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("document"); // the document read, empty for none
    QTest::addColumn<QStringList>("messages");

    // An empty ini means no central file is written for that row.
    const QByteArray noIni;
    const QString noArg;
    const QString themen = u"<root>/themen/"_s;
    const QString doc = u"<root>/themen/a.lwd"_s;
    const QStringList quiet;

    // Without a trailing separator the folder still comes back with one.
    QTest::newRow("folder") << noIni << u"<root>/themen"_s << noArg << themen << QString() << quiet;
    QTest::newRow("folder with separator")
        << noIni << u"<root>/themen/"_s << noArg << themen << QString() << quiet;
    // A relative argument is taken relative to the working folder.
    QTest::newRow("folder relative to the working folder")
        << noIni << u"themen"_s << u"<root>"_s << themen << QString() << quiet;
    QTest::newRow("document") << noIni << doc << noArg << themen << doc << quiet;
    QTest::newRow("document relative to the working folder")
        << noIni << u"a.lwd"_s << u"<root>/themen"_s << themen << doc << quiet;
    // "<root>/prog/../themen/a.lwd" is cleaned to "<root>/themen/a.lwd".
    QTest::newRow("document through a parent folder")
        << noIni << u"../themen/a.lwd"_s << u"<root>/prog"_s << themen << doc << quiet;
    // A package is run once the window is up; nothing is said or read before.
    QTest::newRow("series package")
        << noIni << u"<root>/themen/serie.lwusp"_s << noArg << themen << QString() << quiet;
    QTest::newRow("series package, extension in capitals")
        << noIni << u"<root>/themen/SERIE.LWUSP"_s << noArg << themen << QString() << quiet;
    // The missing document is reported, and its folder still becomes the current one.
    QTest::newRow("missing document")
        << noIni << u"<root>/themen/fehlt.lwd"_s << noArg << themen << QString()
        << QStringList{missing(u"<root>/themen/fehlt.lwd"_s)};
    QTest::newRow("nothing, topic folder in the central file")
        << "[Start]\r\nThemenordner=<root>/themen\r\n"_ba << noArg << noArg << themen << QString()
        << quiet;
    // An empty topic folder falls back to the program folder.
    QTest::newRow("nothing, topic folder empty")
        << "[Start]\r\nThemenordner=\r\n"_ba << noArg << noArg << u"<root>/prog/"_s << QString()
        << quiet;
    QTest::newRow("nothing") << noIni << noArg << noArg << u"<root>/prog/"_s << QString() << quiet;
    // The argument's document wins over the central file's topic folder.
    QTest::newRow("an argument beats the topic folder")
        << "[Start]\r\nThemenordner=<root>/prog\r\n"_ba << doc << noArg << themen << doc << quiet;
}

void TestMainState::commandLine()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, argument);
    QFETCH(QString, working);
    QFETCH(QString, folder);
    QFETCH(QString, document);
    QFETCH(QStringList, messages);

    Run run;
    // Every row sees the same files: one document and two packages whose names differ only in
    // case.
    QVERIFY(!lwtest::writeDocument(run.inst.path(u"themen/a.lwd"_s), kTitel).isEmpty());
    QVERIFY(!lwtest::writeFile(run.inst.path(u"themen/serie.lwusp"_s), "LWUSP").isEmpty());
    QVERIFY(!lwtest::writeFile(run.inst.path(u"themen/SERIE.LWUSP"_s), "LWUSP").isEmpty());
    // The program folder is created on disk for the rows that fall back to it.
    QVERIFY(QDir().mkpath(run.inst.programFolder()));
    // "<root>" is replaced before writing, so the central file holds real paths.
    if (!ini.isEmpty())
        QVERIFY(run.inst.writeConfig(run.resolve(QString::fromUtf8(ini)).toUtf8()));

    lw::MainState& state = run.start(run.resolve(argument), run.resolve(working));

    // The messages must match exactly, in order; most rows expect none.
    QCOMPARE(run.messages.texts(), run.resolve(messages));
    QCOMPARE(state.currentFolder(), run.resolve(folder));
    QVERIFY(!run.foldersShown.isEmpty());
    // The topic menu was last built for the folder that ended up current.
    QCOMPARE(run.foldersShown.constLast(), run.resolve(folder));
    // The open dialog starts in the current folder.
    QCOMPARE(state.OpenDialogFolder(), run.resolve(folder));
    const lw::Document& doc = state.document();
    // Only a package argument is kept for the window to run.
    QCOMPARE(state.startPackage(),
             argument.endsWith(u".lwusp"_s, Qt::CaseInsensitive)
                 ? QDir::cleanPath(run.resolve(argument))
                 : QString());
    // Without a document the caption and title label keep their empty-document texts.
    if (document.isEmpty()) {
        QVERIFY(!doc.IsPresent());
        QCOMPARE(state.startPage(), QString());
        QCOMPARE(state.WindowCaption(), kCaption);
        QCOMPARE(state.TitleLabel(), u" (ohne Titel)"_s);
    } else {
        // The stored file name is the cleaned absolute path, also for relative and ".." arguments.
        QCOMPARE(doc.Header.Dateiname, run.resolve(document));
        QVERIFY(!doc.Header.Geaendert);
        QCOMPARE(state.startPage(), run.resolve(document));
        QCOMPARE(state.WindowCaption(), kCaption + u" - a.lwd"_s);
        // The only document of its folder is entry 1 of the topic list.
        QCOMPARE(state.TitleLabel(), u"(1) "_s + kTitel);
        // The window was told at least once to show the document.
        QVERIFY(run.shown > 0);
    }
}

void TestMainState::questionsBeforeLeavingTheDocument_data()
{
    QTest::addColumn<lw::ViewMode>("mode");
    QTest::addColumn<bool>("unfinished");
    // "none": nothing open; "saved": opened and unchanged; "changed": opened and changed;
    // "new": changed and never saved; "lost": changed and its folder has gone.
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("chosenPath"); // what the save dialog returns, "" cancelled
    QTest::addColumn<QStringList>("shown");  // "<doc>" stands for the document's path
    QTest::addColumn<bool>("mayLeave");
    QTest::addColumn<QString>("written"); // where the changed Document ends up, "" nowhere

    // Short names for the three view modes used in the rows.
    const auto L = lw::ViewMode::Lernansicht;
    const auto U = lw::ViewMode::Uebung;
    const auto P = lw::ViewMode::Schiebepuzzle;
    const QString none;
    const QString doc = u"<doc>"_s;
    const QStringList quiet;
    const QStringList ask = {changeQuestion(doc)};

    QTest::newRow("nothing open") << L << false << u"none"_s << QList<Answer>{} << none << quiet
                                  << true << none;
    QTest::newRow("unchanged document")
        << L << false << u"saved"_s << QList<Answer>{} << none << quiet << true << none;
    QTest::newRow("exercise ended")
        << U << false << u"saved"_s << QList<Answer>{} << none << quiet << true << none;
    // No to the exercise question ends the check there: nothing more is asked and the document
    // stays.
    QTest::newRow("exercise running, No") << U << true << u"changed"_s << QList<Answer>{Answer::No}
                                          << none << QStringList{kUebungFrage} << false << none;
    // After Yes to the exercise, the change question follows; No discards the change.
    QTest::newRow("exercise running, Yes, changes No")
        << U << true << u"changed"_s << QList<Answer>{Answer::Yes, Answer::No} << none
        << QStringList{kUebungFrage, changeQuestion(doc)} << true << none;
    QTest::newRow("exercise running, Yes, changes Cancel")
        << U << true << u"changed"_s << QList<Answer>{Answer::Yes, Answer::Cancel} << none
        << QStringList{kUebungFrage, changeQuestion(doc)} << false << none;
    // In puzzle mode the puzzle question is expected even with unfinished false.
    QTest::newRow("puzzle running, No") << P << false << u"changed"_s << QList<Answer>{Answer::No}
                                        << none << QStringList{kPuzzleFrage} << false << none;
    QTest::newRow("puzzle running, Yes") << P << false << u"saved"_s << QList<Answer>{Answer::Yes}
                                         << none << QStringList{kPuzzleFrage} << true << none;
    QTest::newRow("changes, Yes saves")
        << L << false << u"changed"_s << QList<Answer>{Answer::Yes} << none << ask << true << doc;
    QTest::newRow("changes, No discards")
        << L << false << u"changed"_s << QList<Answer>{Answer::No} << none << ask << true << none;
    QTest::newRow("changes, Cancel keeps")
        << L << false << u"changed"_s << QList<Answer>{Answer::Cancel} << none << ask << false
        << none;
    // A document that was never saved gets a different question, then the save dialog; the changes
    // go to the chosen path.
    QTest::newRow("new document, Yes and a path")
        << L << false << u"new"_s << QList<Answer>{Answer::Yes} << u"<root>/neu.lwd"_s
        << QStringList{kNeuFrage} << true << u"<root>/neu.lwd"_s;
    // An empty path stands for a cancelled dialog, which keeps the document.
    QTest::newRow("new document, Yes but no path")
        << L << false << u"new"_s << QList<Answer>{Answer::Yes} << none << QStringList{kNeuFrage}
        << false << none;
    QTest::newRow("new document, No") << L << false << u"new"_s << QList<Answer>{Answer::No} << none
                                      << QStringList{kNeuFrage} << true << none;
    // The folder is removed after opening, so Yes leads to a write error and the document stays.
    QTest::newRow("changes, Yes but the folder has gone")
        << L << false << u"lost"_s << QList<Answer>{Answer::Yes} << none
        << QStringList{changeQuestion(doc), unwritable(doc)} << false << none;
}

// Each case runs twice: as the guard of a command that replaces the Document, and as
// shutdown, which asks the same and then writes the settings.
void TestMainState::questionsBeforeLeavingTheDocument()
{
    QFETCH(lw::ViewMode, mode);
    QFETCH(bool, unfinished);
    QFETCH(QString, doc);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, chosenPath);
    QFETCH(QStringList, shown);
    QFETCH(bool, mayLeave);
    QFETCH(QString, written);

    // Both callers are expected to ask the same questions; only shutdown also writes settings.
    for (const bool shutdown : {false, true}) {
        const QString command = shutdown ? u"RequestClose"_s : u"ConfirmLeaveDocument"_s;
        Run run;
        lw::MainState& state = run.start();
        QString path;
        // These three states open a real file; "lost" puts it in a folder that is deleted right
        // after.
        if (doc == u"saved" || doc == u"changed" || doc == u"lost") {
            const QString folder = run.inst.path(doc == u"lost" ? u"stick"_s : u"themen"_s);
            path = lwtest::writeDocument(folder + u"/a.lwd"_s, kTitel);
            QVERIFY(state.OpenDocument(path));
            if (doc == u"lost")
                QVERIFY(QDir(folder).removeRecursively());
        }
        // For "new" nothing was opened, so the empty document itself is marked changed and has no
        // file name.
        if (doc != u"none" && doc != u"saved") {
            state.document().Header.Titel = kNeuerTitel;
            state.document().Header.Geaendert = true;
        }
        state.setViewMode(mode);
        state.exerciseUnfinished = unfinished;
        // Counts save-dialog calls; one is expected only for a new document answered Yes.
        int pathAsked = 0;
        state.askSavePath = [&] {
            ++pathAsked;
            return run.resolve(chosenPath);
        };
        // Start-up messages are cleared; the queued answers are handed out one per question, in
        // order.
        run.messages.clear();
        run.messages.answers = answers;

        const bool left = shutdown ? state.RequestClose() : state.ConfirmLeaveDocument();

        QVERIFY2(left == mayLeave, qPrintable(command));
        QStringList expected = run.resolve(shown);
        // "<doc>" becomes the opened path.
        expected.replaceInStrings(u"<doc>"_s, path);
        QCOMPARE(run.messages.texts(), expected);
        QCOMPARE(pathAsked, doc == u"new" && answers.value(0) == Answer::Yes ? 1 : 0);
        // The settings are written when, and only when, the program really ends.
        QVERIFY2(run.store.names().isEmpty() == !(shutdown && mayLeave), qPrintable(command));
        // A written document carries the new title on disk and is no longer marked changed.
        if (!written.isEmpty()) {
            QCOMPARE(headerTitle(run.resolve(written).replace(u"<doc>"_s, path)), kNeuerTitel);
            QVERIFY(!state.document().Header.Geaendert);
        } else if (doc == u"changed") {
            QCOMPARE(headerTitle(path), kTitel);
            QVERIFY(state.document().Header.Geaendert);
        }
    }
}

void TestMainState::openingABrokenFileLeavesTheEmptyDocument()
{
    Run run;
    lw::MainState& state = run.start();
    const QString good = lwtest::writeDocument(run.inst.path(u"themen/a.lwd"_s), kTitel);
    QVERIFY(state.OpenDocument(good));
    // These bytes are rejected by the reader as an invalid format.
    const QString bad = lwtest::writeFile(
        run.inst.path(u"anderswo/kaputt.lwd"_s),
        lwtest::ByteBuilder().str("XYZ-2.21").str("").text(u"1.00"_s).text(u"Titel"_s).bytes());
    QVERIFY(!bad.isEmpty());
    run.messages.clear();
    const int shownBefore = run.shown;

    QVERIFY(!state.OpenDocument(bad));

    // Two errors in order: the format error, then the general unreadable message.
    QCOMPARE(run.messages.errors(), (QStringList{u"Ungültiges Dateiformat."_s, unreadable(bad)}));
    QCOMPARE(run.messages.entries.size(), 2);
    // The good document opened before is not kept; the empty document is shown instead.
    QVERIFY(!state.document().IsPresent());
    QCOMPARE(state.WindowCaption(), kCaption);
    QCOMPARE(state.TitleLabel(), u" (ohne Titel)"_s);
    // The folder of a file that could not be read does not become the current one.
    QCOMPARE(state.currentFolder(), run.inst.path(u"themen/"_s));
    QVERIFY(run.shown > shownBefore);
}

void TestMainState::save_data()
{
    QTest::addColumn<QString>("target"); // empty: "Speichern" to the Document's own path
    QTest::addColumn<bool>("ok");

    QTest::newRow("own path") << QString() << true;
    QTest::newRow("another path") << u"<root>/kopie/b.lwd"_s << true;
    // The target folder does not exist, so the save must fail.
    QTest::newRow("missing folder") << u"<root>/fehlt/b.lwd"_s << false;
}

void TestMainState::save()
{
    QFETCH(QString, target);
    QFETCH(bool, ok);

    Run run;
    lw::MainState& state = run.start();
    const QString own = lwtest::writeDocument(run.inst.path(u"themen/a.lwd"_s), kTitel);
    QVERIFY(state.OpenDocument(own));
    QVERIFY(QDir().mkpath(run.inst.path(u"kopie"_s)));
    state.document().Header.Titel = kNeuerTitel;
    state.document().Header.Geaendert = true;
    // Neither Save nor SaveAs with a given path may open the save dialog.
    bool pathAsked = false;
    state.askSavePath = [&] {
        pathAsked = true;
        return QString();
    };
    run.messages.clear();

    // An empty target means Save to the document's own path; otherwise SaveAs to the resolved
    // path.
    const QString path = target.isEmpty() ? own : run.resolve(target);
    QCOMPARE(target.isEmpty() ? state.Save() : state.SaveAs(path), ok);

    QVERIFY(!pathAsked);
    if (ok) {
        QVERIFY(run.messages.entries.isEmpty());
        QCOMPARE(headerTitle(path), kNeuerTitel);
        QVERIFY(!state.document().Header.Geaendert);
        QCOMPARE(state.document().Header.Dateiname, path);
        QCOMPARE(state.WindowCaption(), kCaption + u" - "_s + QFileInfo(path).fileName());
    } else {
        QCOMPARE(run.messages.errors(), QStringList{unwritable(path)});
        QCOMPARE(run.messages.entries.size(), 1);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(state.document().Header.Geaendert);
        QCOMPARE(state.document().Header.Dateiname, own);
        QCOMPARE(headerTitle(own), kTitel);
    }
}

void TestMainState::closeReturnsToTheEmptyDocument()
{
    Run run;
    lw::MainState& state = run.start();
    const QString path = lwtest::writeDocument(run.inst.path(u"themen/a.lwd"_s), kTitel);
    QVERIFY(state.OpenDocument(path));
    // The save dialog starts in the folder of the open document.
    QCOMPARE(state.SaveDialogFolder(), run.inst.path(u"themen/"_s));
    // Cleared so that only what CloseDocument rebuilds is counted.
    run.foldersShown.clear();
    const int shownBefore = run.shown;

    state.CloseDocument();

    QVERIFY(!state.document().IsPresent());
    QVERIFY(state.document().Objektliste.isEmpty());
    // Even the empty document has a base picture.
    QVERIFY(!state.document().Basisbild.isNull());
    QCOMPARE(state.WindowCaption(), kCaption);
    QCOMPARE(state.TitleLabel(), u" (ohne Titel)"_s);
    QVERIFY(run.shown > shownBefore);
    // The folder stays, and the topic menu is built again for it.
    QCOMPARE(state.currentFolder(), run.inst.path(u"themen/"_s));
    QCOMPARE(run.foldersShown, QStringList{run.inst.path(u"themen/"_s)});
    QCOMPARE(state.SaveDialogFolder(), run.inst.path(u"themen/"_s));
    QVERIFY(run.messages.entries.isEmpty());
}

void TestMainState::beginningANewDocument_data()
{
    QTest::addColumn<bool>("exercise"); // an unfinished exercise runs
    QTest::addColumn<bool>("changed");  // the open Document has unsaved changes
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("begun");
    QTest::newRow("nothing open") << false << false << QList<Answer>{} << true;
    QTest::newRow("changes discarded") << false << true << QList<Answer>{Answer::No} << true;
    QTest::newRow("change question cancelled")
        << false << true << QList<Answer>{Answer::Cancel} << false;
    // No to the exercise question keeps the exercise running and no new document is begun.
    QTest::newRow("exercise kept running") << true << false << QList<Answer>{Answer::No} << false;
    // Yes leaves the exercise; the document is unchanged, so no second question is asked.
    QTest::newRow("exercise left") << true << false << QList<Answer>{Answer::Yes} << true;
}

void TestMainState::beginningANewDocument()
{
    QFETCH(bool, exercise);
    QFETCH(bool, changed);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, begun);
    Run run;
    lw::MainState& state = run.start();
    const QString path = lwtest::writeDocument(run.inst.path(u"themen/a.lwd"_s), kTitel);
    QVERIFY(state.OpenDocument(path));
    state.document().Header.Geaendert = changed;
    if (exercise) {
        state.setViewMode(lw::ViewMode::Uebung);
        state.exerciseUnfinished = true;
    }
    // The hand tool is set so the test can see a new document reset it to the pointer.
    state.view().tool = lw::kWerkzeugHand;
    int assistant = 0;
    // The assistant is expected once for each document that is begun.
    state.assistantRequested = [&assistant] { ++assistant; };
    run.messages.answers = answers;

    QCOMPARE(state.BeginNewDocument(lw::kDokTypMultipleChoice, 0), begun);
    QCOMPARE(state.documentBegun(), begun);
    QCOMPARE(assistant, begun ? 1 : 0);
    if (!begun) {
        // Declining leaves the open Document as it was.
        QCOMPARE(state.document().Header.Dateiname, path);
        QCOMPARE(state.document().Header.Geaendert, changed);
        QCOMPARE(state.view().tool, lw::kWerkzeugHand);
        return;
    }
    const lw::HeaderDataTyp& h = state.document().Header;
    QVERIFY(h.Dateiname.isEmpty());
    QVERIFY(!h.Geaendert);
    QCOMPARE(h.Titel, QString());
    QCOMPARE(h.DokTyp, lw::kDokTypMultipleChoice);
    // The margins depend on the document type.
    QCOMPARE(h.EinrueckRand, lw::DefaultMargins(lw::kDokTypMultipleChoice));
    QCOMPARE(state.view().tool, lw::kWerkzeugZeiger);
    QCOMPARE(state.viewMode(), lw::ViewMode::Lernansicht);
    // Opening another document ends the begun state.
    QVERIFY(state.OpenDocument(path));
    QVERIFY(!state.documentBegun());
}

void TestMainState::brandingForTheWholeFolder_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("savedAs"); // the open Document has no path and gets one asked
    QTest::addColumn<bool>("applied");
    QTest::newRow("yes") << QList<Answer>{Answer::Yes} << false << true;
    QTest::newRow("no") << QList<Answer>{Answer::No} << false << false;
    // Yes alone is not enough: the open document has no path, its save dialog is cancelled, and
    // nothing is applied.
    QTest::newRow("save refused") << QList<Answer>{Answer::Yes} << true << false;
}

void TestMainState::brandingForTheWholeFolder()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, savedAs);
    QFETCH(bool, applied);
    Run run;
    lw::MainState& state = run.start();
    const QString folder = run.inst.path(u"themen/"_s);
    const QString a = lwtest::writeDocument(folder + u"a.lwd"_s, u"A"_s);
    const QString b = lwtest::writeDocument(folder + u"b.lwd"_s, u"B"_s);
    const QString c = lwtest::writeDocument(folder + u"c.lwd"_s, u"C"_s);
    // A broken file in the folder is expected to be reported and skipped.
    QVERIFY(!lwtest::writeFile(folder + u"kaputt.lwd"_s, "kein Dokument").isEmpty());
    QVERIFY(state.OpenDocument(b));
    if (savedAs) {
        // A document without a path whose save dialog is cancelled.
        state.document().Header.Dateiname.clear();
        state.askSavePath = [] { return QString(); };
    }
    state.document().Header.Titel = u"B geändert"_s;
    state.document().Header.Geaendert = true;
    run.messages.answers = answers;
    run.messages.clear();

    lw::WorksheetBranding branding;
    // A 4×3 logo of one known colour, so the pixel (3, 2), the last one, can be checked after
    // reading back.
    branding.Logo = QImage(4, 3, QImage::Format_ARGB32);
    branding.Logo.fill(qRgba(1, 2, 3, 4));
    branding.LogoGroesse = 0.35;
    branding.LogoAusricht = 1;
    branding.Fusszeile = u"Schule am See"_s;
    branding.FusszeileAusricht = 2;
    // The progress shown is not checked in this test.
    lw::ProgressReporter progress;
    QCOMPARE(state.ApplyBrandingToFolder(branding, progress), applied);

    // The first message is the question about the whole folder.
    QCOMPARE(run.messages.texts().value(0), lw::BrandingQuestion(folder));
    // Each file is read with its own message recorder, so read errors do not mix with the run's
    // messages.
    for (const QString& path : {a, b, c}) {
        lw::Document doc;
        lw::DocumentHost host;
        RecordingMessages quiet;
        QVERIFY(lw::ReadDocument(doc, path, false, 0, quiet, host));
        QCOMPARE(doc.Header.Fusszeile, applied ? u"Schule am See"_s : QString());
        if (applied) {
            QCOMPARE(doc.Header.LogoBild.pixel(3, 2), qRgba(1, 2, 3, 4));
            QCOMPARE(doc.Header.LogoGroesse, 0.35);
        }
        // The open one was saved first, with its change.
        if (path == b)
            QCOMPARE(doc.Header.Titel, applied ? u"B geändert"_s : u"B"_s);
    }
    if (applied) {
        // The broken file was reported and skipped; the open one is shown again.
        QVERIFY(run.messages.errors().size() == 1);
        QCOMPARE(state.document().Header.Dateiname, b);
        QVERIFY(!state.document().Header.Geaendert);
    } else {
        QVERIFY(run.messages.errors().isEmpty());
    }
}

void TestMainState::batchPictureProtection_data()
{
    QTest::addColumn<QString>("batchPassword"); // empty: none in the keyring
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<bool>("written");
    // With b open the next document, c, is shown afterwards; with c, the last, c stays.
    QTest::newRow("middle document") << u"Geheim12"_s << u"b"_s << u"c"_s << true;
    QTest::newRow("last document") << u"Geheim12"_s << u"c"_s << u"c"_s << true;
    // Without a batch password nothing is written and b stays open.
    QTest::newRow("no batch password") << QString() << u"b"_s << u"b"_s << false;
}

void TestMainState::batchPictureProtection()
{
    QFETCH(QString, batchPassword);
    QFETCH(QString, open);
    QFETCH(QString, shownAfter);
    QFETCH(bool, written);
    Run run;
    // The password is in the keyring before start, so the run can find it.
    if (!batchPassword.isEmpty())
        QVERIFY(run.secrets.write(lw::kStapelBilderPasswortName, batchPassword));
    lw::MainState& state = run.start();
    const QString folder = run.inst.path(u"themen/"_s);
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
        lwtest::writeDocument(folder + name + u".lwd"_s, name.toUpper());
    const QString openPath = folder + open + u".lwd"_s;
    QVERIFY(state.OpenDocument(openPath));
    // The navigator list is built first; the document shown afterwards is the next one in it.
    state.navigator().Build();
    run.messages.clear();

    QCOMPARE(lw::ProtectWithBatchPassword(state), written);

    // Nothing is asked or shown, whatever happens.
    QVERIFY(run.messages.texts().isEmpty());
    QCOMPARE(state.document().Header.Dateiname, folder + shownAfter + u".lwd"_s);
    QVERIFY(!state.document().Header.Geaendert);
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s}) {
        const QString path = folder + name + u".lwd"_s;
        lw::Document doc;
        lw::DocumentHost host;
        RecordingMessages quiet;
        QVERIFY(lw::ReadDocument(doc, path, false, 0, quiet, host));
        // Only the open document gets the password; the others keep none.
        QCOMPARE(doc.Header.BilderPasswort,
                 written && path == openPath ? batchPassword : QString());
    }
}

namespace {

// Records what the folder run tells the progress window.
struct RecordingProgress : lw::ProgressReporter {
    QStringList texts;
    bool finishedCalled = false;
    // The start text and each step text are collected in order.
    void start(const QString& text, int) override { texts << text; }
    void step(int, const QString& text) override { texts << text; }
    void finished() override { finishedCalled = true; }
};

// A document with one fixed picture of size step 0 (shown 50 pixels high), side × side.
QString writePictureDocument(const QString& path, int side)
{
    // Returns an empty path when the folder or the document cannot be written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    lw::Document doc;
    doc.NewDocument();
    // An 80×60 white base picture, with the side×side red picture placed on it.
    doc.Basisbild = QImage(80, 60, QImage::Format_RGB32);
    doc.Basisbild.fill(Qt::white);
    const int i = doc.AddObject(lw::kTypFixesBild, 1, u"Bild"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
    doc.Objektliste[i].Bild = QImage(side, side, QImage::Format_RGB32);
    doc.Objektliste[i].Bild.fill(Qt::red);
    RecordingMessages messages;
    return lw::WriteDocument(doc, path, messages) ? path : QString();
}

// The size of the first fixed picture, or an empty size when the file cannot be read or has none,
// as for b.
QSize pictureSize(const QString& path)
{
    lw::Document doc;
    lw::DocumentHost host;
    RecordingMessages quiet;
    if (!lw::ReadDocument(doc, path, false, 0, quiet, host))
        return {};
    for (const lw::ObjDataTyp& obj : doc.Objektliste) {
        if (obj.Typ == lw::kTypFixesBild)
            return obj.Bild.size();
    }
    return {};
}

} // namespace

void TestMainState::scalingPicturesOfTheWholeFolder()
{
    Run run;
    lw::MainState& state = run.start();
    const QString folder = run.inst.path(u"themen/"_s);
    // a and c hold 200×200 pictures, b none, and the hidden .d a 60×60 one; kaputt.lwd is no
    // document.
    const QString a = writePictureDocument(folder + u"a.lwd"_s, 200);
    const QString b = lwtest::writeDocument(folder + u"b.lwd"_s, u"B"_s);
    const QString c = writePictureDocument(folder + u"c.lwd"_s, 200);
    const QString d = writePictureDocument(folder + u".d.lwd"_s, 60);
    QVERIFY(!lwtest::writeFile(folder + u"kaputt.lwd"_s, "kein Dokument").isEmpty());
    // c becomes read-only, so writing it back must fail.
    QVERIFY(QFile::setPermissions(c, QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(state.OpenDocument(b));
    state.navigator().Build();
    // The number of listed documents is the total shown in each step text.
    const int listed = state.navigator().list().count();
    // Every file that is written again gets a new modification time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    // a, b and d are dated back two days; each must be newer than yesterday after the run, c is
    // left out because it is not written.
    for (const QString& path : {a, b, d}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // An unsaved change of the open document: not saved, then read back from its file.
    state.document().Header.Titel = u"B geändert"_s;
    state.document().Header.Geaendert = true;
    // No answers the change question for the open document, Yes the scaling question that follows.
    run.messages.answers = {Answer::No, Answer::Yes};
    run.messages.clear();

    RecordingProgress progress;
    QVERIFY(state.ScalePicturesOfFolder(progress));

    // The folder appears in native separators with exactly one trailing separator.
    QCOMPARE(run.messages.texts().value(1),
             lw::ScaleFolderQuestion(QDir::toNativeSeparators(QDir::cleanPath(folder) + u'/')));
    // The 200×200 picture is brought down to 50×50.
    QCOMPARE(pictureSize(a), QSize(50, 50));
    QCOMPARE(pictureSize(d), QSize(60, 60)); // nothing to scale, still written
    for (const QString& path : {a, b, d})
        QVERIFY2(QFileInfo(path).lastModified() > old.addDays(1), qPrintable(path));
    // The write-protected one is reported and left as it was; the broken one was
    // reported by the reader; the loop went on after both.
    QCOMPARE(pictureSize(c), QSize(200, 200));
    QVERIFY(run.messages.errors().contains(lw::FileUnwritableMessage(c)));
    // The two errors: c could not be written and kaputt.lwd could not be read.
    QCOMPARE(run.messages.errors().size(), 2);
    // Sorted by name, the hidden one first.
    QStringList expected{lw::kSkalierenStartText};
    // One step per document: .d, a, b, c and kaputt make five, each with the listed total.
    for (int n = 1; n <= 5; ++n)
        expected << lw::ScaleStepText(n, listed);
    QCOMPARE(progress.texts, expected);
    QVERIFY(progress.finishedCalled);
    // The open document was read again, without its unsaved change.
    QCOMPARE(state.document().Header.Dateiname, b);
    QCOMPARE(state.document().Header.Titel, u"B"_s);
    QVERIFY(!state.document().Header.Geaendert);
}

void TestMainState::scalingTheFolderWaitsForTheObjectEditor()
{
    Run run;
    lw::MainState& state = run.start();
    const QString a = writePictureDocument(run.inst.path(u"themen/a.lwd"_s), 200);
    QVERIFY(state.OpenDocument(a));
    run.messages.clear();
    RecordingProgress progress;
    // An open object editor refuses the command with a single message, before any question.
    state.view().objectEditorOpen = true;
    QVERIFY(!state.ScalePicturesOfFolder(progress));
    QCOMPARE(run.messages.texts(), QStringList{lw::kBeschriftungseditorSchliessen});
    state.view().objectEditorOpen = false;
    // Answering No to the folder question ends the command too.
    run.messages.clear();
    // No to the folder question: only that question is shown, nothing is scaled, and no progress
    // is reported.
    run.messages.answers = {Answer::No};
    QVERIFY(!state.ScalePicturesOfFolder(progress));
    QCOMPARE(run.messages.entries.size(), 1);
    QCOMPARE(pictureSize(a), QSize(200, 200));
    QVERIFY(progress.texts.isEmpty());
}

// Runs the tests with a core application only, without a GUI application object.
QTEST_GUILESS_MAIN(TestMainState)
#include "tst_mainstate.moc"
