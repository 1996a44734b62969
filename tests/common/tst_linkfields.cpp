// The program link fields: the OK check of the dialog, starting a target (a program whose
// path no shell may read, a desktop entry, a document), the error for a missing file, and
// the dialog's own behaviour.
#include "../mainwindow/recordingshell.h"
#include "common/linkfields.h"
#include "common/ui/tverknuepfungenform.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

// Registering LinkLaunch lets QTest carry it as a data column in launchKinds_data.
Q_DECLARE_METATYPE(lw::LinkLaunch)

namespace {

// Grants owner read, write and execute only, and returns false if the permissions could not be
// set.
bool makeExecutable(const QString& path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A script that leaves a marker file where it is told; the marker proves it ran.
QString markerScript(const QString& path, const QString& marker)
{
    // encodeName turns the marker path into the local 8-bit file name encoding before it is
    // embedded in the script text.
    const QByteArray script = "#!/bin/sh\necho ran > '" + QFile::encodeName(marker) + "'\n";
    const QString written = lwtest::writeFile(path, script);
    // Returns an empty string when either writing or chmod fails, so callers only need to check
    // isEmpty.
    return !written.isEmpty() && makeExecutable(written) ? written : QString();
}

} // namespace

class TestLinkFields : public QObject {
    Q_OBJECT
private slots:
    // Keeps the application alive when a dialog closed in a test is the last window.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void texts();
    void firstInvalidPath_data();
    void firstInvalidPath();
    void launchKinds_data();
    void launchKinds();
    void programWithStrangePathRuns();
    void desktopEntryRuns();
    void documentGoesToTheShell();
    void missingFileIsReported();
    void dialogChecksInOrder();
    void dialogTakesTrimmedPathsAndTypedTexts();
    void clearRestoresTheDefaults();
    void browseStartsAtTheFieldsPath();

private:
    QTemporaryDir m_dir;
};

void TestLinkFields::texts()
{
    // Field indices are zero-based, but the fields are named from V1. kKeyboardLink is named after
    // the on-screen keyboard instead.
    QCOMPARE(InvalidLinkMessage(0), u"Die für Verknüpfungsfeld V1 angegebene Datei ist ungültig."_s);
    QCOMPARE(InvalidLinkMessage(2), u"Die für Verknüpfungsfeld V3 angegebene Datei ist ungültig."_s);
    QCOMPARE(InvalidLinkMessage(kKeyboardLink),
             u"Die für Verknüpfungsfeld für Bildschirmtastatur angegebene Datei ist ungültig."_s);
    QCOMPARE(LinkBrowseTitle(1), u"Datei für Verknüpfungsfeld V2 auswählen"_s);
    QCOMPARE(LinkBrowseTitle(kKeyboardLink),
             u"Datei für Verknüpfungsfeld für Bildschirmtastatur auswählen"_s);
    QCOMPARE(DefaultLinkHint(2), u"Programmverknüpfung 3"_s);
    QCOMPARE(DefaultLinkHint(kKeyboardLink), u"Bildschirmtastatur"_s);
}

void TestLinkFields::firstInvalidPath_data()
{
    QTest::addColumn<QStringList>("paths"); // "<file>" is an existing file
    QTest::addColumn<int>("invalid");
    // -1 means no field holds an invalid path.
    QTest::newRow("all empty") << QStringList{QString(), QString(), QString(), QString()} << -1;
    QTest::newRow("blanks only count as empty") << QStringList{u"   "_s, QString(), u"\t"_s, QString()} << -1;
    QTest::newRow("existing file with blanks around")
        << QStringList{u"  <file>  "_s, QString(), QString(), u"<file>"_s} << -1;
    // Only the first failing index is returned: 1, not 2.
    QTest::newRow("two invalid: the first is named")
        << QStringList{u"<file>"_s, u"/nicht/da"_s, u"/auch/nicht"_s, QString()} << 1;
    QTest::newRow("keyboard last") << QStringList{QString(), QString(), QString(), u"/nicht/da"_s} << 3;
    // A directory exists but is not a file, so index 0 fails.
    QTest::newRow("a folder is no file") << QStringList{u"/tmp"_s, QString(), QString(), QString()} << 0;
}

void TestLinkFields::firstInvalidPath()
{
    QFETCH(QStringList, paths);
    QFETCH(int, invalid);
    const QString file = lwtest::writeFile(m_dir.filePath(u"da.txt"_s), "x");
    std::array<QString, 4> fields;
    for (int i = 0; i < 4; ++i)
        fields[i] = QString(paths[i]).replace(u"<file>"_s, file);
    QCOMPARE(FirstInvalidLinkPath(fields), invalid);
}

void TestLinkFields::launchKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<LinkLaunch>("kind");
    // The kind depends on the execute bit and on a .desktop suffix matched regardless of case. A
    // desktop entry stays a desktop entry even when executable, and a non-executable other file is
    // a document.
    QTest::newRow("program") << u"prog"_s << true << LinkLaunch::Program;
    QTest::newRow("script") << u"start.sh"_s << true << LinkLaunch::Program;
    QTest::newRow("desktop entry") << u"editor.desktop"_s << false << LinkLaunch::DesktopEntry;
    QTest::newRow("executable desktop entry")
        << u"editor.DESKTOP"_s << true << LinkLaunch::DesktopEntry;
    QTest::newRow("document") << u"brief.txt"_s << false << LinkLaunch::Document;
}

void TestLinkFields::launchKinds()
{
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(LinkLaunch, kind);
    const QString path = lwtest::writeFile(m_dir.filePath(name), "x");
    QVERIFY(!path.isEmpty());
    if (executable)
        QVERIFY(makeExecutable(path));
    QCOMPARE(LaunchKindOf(path), kind);
}

void TestLinkFields::programWithStrangePathRuns()
{
    // Quotes, $(...) and spaces in folder and file names must reach the program unchanged and
    // never be expanded. The marker proves that the script itself ran.
    const QString folder = m_dir.filePath(u"Ordner mit \"Anführung\" und $(rm -rf x)"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString marker = m_dir.filePath(u"programm-lief"_s);
    const QString script = markerScript(folder + u"/mein 'Programm' $(echo x).sh"_s, marker);
    QVERIFY(!script.isEmpty());
    RecordingMessages messages;
    lwtest::RecordingShell shell;
    QVERIFY(RunLinkField(script, shell, messages));
    // The program starts asynchronously, so the marker is polled for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    QCOMPARE(messages.texts(), QStringList());
    // A program runs directly and is never handed to the shell's open.
    QCOMPARE(shell.opened, QStringList());
}

void TestLinkFields::desktopEntryRuns()
{
    // This test needs gio and is skipped where it is not found on the PATH.
    if (QStandardPaths::findExecutable(u"gio"_s).isEmpty())
        QSKIP("gio (package libglib2.0-bin) is not installed");
    const QString marker = m_dir.filePath(u"eintrag-lief"_s);
    const QString script = markerScript(m_dir.filePath(u"eintrag.sh"_s), marker);
    QVERIFY(!script.isEmpty());
    // The entry's Exec line points at the marker script, and the entry's own file name contains a
    // space.
    const QString entry = lwtest::writeFile(
        m_dir.filePath(u"Mein Programm.desktop"_s),
        QByteArray("[Desktop Entry]\nType=Application\nName=Probe\nExec=" +
                   QFile::encodeName(script) + "\nTerminal=false\n"));
    QVERIFY(!entry.isEmpty());
    RecordingMessages messages;
    lwtest::RecordingShell shell;
    QVERIFY(RunLinkField(entry, shell, messages));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    QCOMPARE(messages.texts(), QStringList());
}

void TestLinkFields::documentGoesToTheShell()
{
    const QString doc = lwtest::writeFile(m_dir.filePath(u"Brief, neu.txt"_s), "x");
    RecordingMessages messages;
    lwtest::RecordingShell shell;
    QVERIFY(RunLinkField(doc, shell, messages));
    QCOMPARE(shell.opened, QStringList{doc});
    QCOMPARE(messages.texts(), QStringList());

    // Making the recording shell fail checks that RunLinkField then returns false and reports an
    // error naming the file.
    shell.result = false;
    QVERIFY(!RunLinkField(doc, shell, messages));
    QCOMPARE(messages.errors(),
             QStringList{u"Die Datei \""_s + doc + u"\" kann nicht geöffnet werden."_s});
}

void TestLinkFields::missingFileIsReported()
{
    RecordingMessages messages;
    lwtest::RecordingShell shell;
    const QString missing = m_dir.filePath(u"gibt es nicht"_s);
    // A missing file gets the same message as a failed open, and the shell is never asked.
    QVERIFY(!RunLinkField(missing, shell, messages));
    QCOMPARE(messages.errors(),
             QStringList{u"Die Datei \""_s + missing + u"\" kann nicht geöffnet werden."_s});
    QCOMPARE(shell.opened, QStringList());
}

void TestLinkFields::dialogChecksInOrder()
{
    RecordingMessages messages;
    TVerknuepfungenForm dialog(messages);
    QCOMPARE(dialog.windowTitle(), u"Frei belegbare Verknüpfungsfelder für externe Programme"_s);
    LinkFieldValues values;
    // Field 0 is empty and so valid. Fields 1, 2 and the last field all name missing files, but
    // only the first of them, V2, is reported.
    values.targets = {QString(), u"/nicht/da/2"_s, u"/nicht/da/3"_s, u"/nicht/da/T"_s};
    values.captions = {u"V1"_s, u"V2"_s, u"V3"_s};
    values.hints = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    dialog.SetValues(values);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.accept();
    QCOMPARE(messages.errors(),
             QStringList{u"Die für Verknüpfungsfeld V2 angegebene Datei ist ungültig."_s});
    // A failed check keeps the dialog open and puts focus into the offending path field. It also
    // takes none of the values.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(dialog.pathField(1)));
    QCOMPARE(dialog.values(), values); // nothing taken yet
}

void TestLinkFields::dialogTakesTrimmedPathsAndTypedTexts()
{
    const QString file = lwtest::writeFile(m_dir.filePath(u"prog"_s), "x");
    RecordingMessages messages;
    TVerknuepfungenForm dialog(messages);
    dialog.SetValues({});
    // On accept, paths are trimmed, a path of blanks becomes empty and captions are cut to three
    // characters. Hints keep their surrounding blanks.
    dialog.pathField(0)->setText(u"  "_s + file + u"  "_s);
    dialog.pathField(2)->setText(u"    "_s);
    dialog.captionField(0)->setText(u"Gimp"_s); // only three characters fit
    dialog.hintField(0)->setText(u"  Bilder  "_s);
    dialog.hintField(kKeyboardLink)->setText(u"Tasten"_s);
    dialog.accept();
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.values().targets[0], file);
    QCOMPARE(dialog.values().targets[2], QString());
    QCOMPARE(dialog.values().captions[0], u"Gim"_s);
    QCOMPARE(dialog.values().hints[0], u"  Bilder  "_s);
    QCOMPARE(dialog.values().hints[kKeyboardLink], u"Tasten"_s);
}

void TestLinkFields::clearRestoresTheDefaults()
{
    RecordingMessages messages;
    TVerknuepfungenForm dialog(messages);
    LinkFieldValues values;
    values.targets = {u"/a"_s, u"/b"_s, u"/c"_s, u"/d"_s};
    values.captions = {u"A"_s, u"B"_s, u"C"_s};
    values.hints = {u"ha"_s, u"hb"_s, u"hc"_s, u"hd"_s};
    dialog.SetValues(values);
    // Clearing a field empties its path and resets its caption and hint to the defaults, such as
    // V2 and DefaultLinkHint's text.
    dialog.LoeschenClick(1);
    dialog.LoeschenClick(kKeyboardLink);
    QCOMPARE(dialog.pathField(1)->text(), QString());
    QCOMPARE(dialog.captionField(1)->text(), u"V2"_s);
    QCOMPARE(dialog.hintField(1)->text(), u"Programmverknüpfung 2"_s);
    QCOMPARE(dialog.pathField(kKeyboardLink)->text(), QString());
    QCOMPARE(dialog.hintField(kKeyboardLink)->text(), u"Bildschirmtastatur"_s);
    // The other fields stay.
    QCOMPARE(dialog.pathField(0)->text(), u"/a"_s);
    QCOMPARE(dialog.captionField(2)->text(), u"C"_s);
    // Abbrechen keeps what was there before.
    dialog.reject();
    // values() still returns what SetValues gave, so rejecting discards the cleared fields.
    QCOMPARE(dialog.values(), values);
}

void TestLinkFields::browseStartsAtTheFieldsPath()
{
    RecordingMessages messages;
    TVerknuepfungenForm dialog(messages);
    dialog.SetValues({});
    dialog.pathField(2)->setText(u"/usr/bin/env"_s);
    QString title, start;
    // The asker takes the place of the file dialog. It receives the field's title and current path
    // as start, and its return becomes the field's new text.
    dialog.setBrowseAsker([&](QWidget*, const QString& t, const QString& s) {
        title = t;
        start = s;
        return u"/bin/sh"_s;
    });
    dialog.DurchsuchenClick(2);
    QCOMPARE(title, u"Datei für Verknüpfungsfeld V3 auswählen"_s);
    QCOMPARE(start, u"/usr/bin/env"_s);
    QCOMPARE(dialog.pathField(2)->text(), u"/bin/sh"_s);
}

QTEST_MAIN(TestLinkFields)
#include "tst_linkfields.moc"
