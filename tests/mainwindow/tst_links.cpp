// Where a link text leads: web addresses as they are, files looked up in a fixed order
// of folders, folders and documents opened by the main window - and a text that looks
// like a command stays a name that is opened or refused, never run.
#include "mainwindow/links.h"
#include "mainwindow/queryfieldtexts.h"
#include "platform/ui/desktopshell.h"
#include "recordingshell.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Four folders a link may be found in, one below the other in a temporary folder.
struct LinkTree {
    // Each LinkTree owns its own temporary folder, which QTemporaryDir removes when the tree goes
    // out of scope, so the files of one test row are never seen by another.
    QTemporaryDir root;

    // Returns the path with a trailing slash, e.g. "<root>/arbeit/"; the tests build expected
    // results as folder(winner) + relative, so the slash must be there.
    QString folder(const QString& name) const { return root.path() + u'/' + name + u'/'; }
    // The order is what the resolve rows check: a link is looked for in arbeit, then dokument,
    // then start, then programm, and the LinkFolders value is built from these four by position.
    lw::LinkFolders folders() const
    {
        return {folder(u"arbeit"_s), folder(u"dokument"_s), folder(u"start"_s),
                folder(u"programm"_s)};
    }
    // Writes a one-byte file, creating missing folders on the way; the tests treat an empty
    // returned path as failure.
    QString file(const QString& relative) const
    {
        return lwtest::writeFile(root.path() + u'/' + relative, "x");
    }
    // QDir::mkpath creates every missing level and also returns true when the folder is already
    // there.
    bool mkdir(const QString& relative) const { return QDir(root.path()).mkpath(relative); }
};

// Stands in for the main window: every call is recorded as a short text in calls, so a test can
// compare the exact sequence, e.g. "confirm" followed by "open <path>".
class FakeDocumentHost final : public lw::DocumentLinkHost {
public:
    // The answer to the leave question; keptDocumentEndsTheLink sets it to false to keep the
    // document.
    bool leave = true;
    // What currentFolder reports; relative folder links are expected to be resolved against it.
    QString current;
    QStringList calls;

    bool confirmLeaveDocument() override
    {
        calls.append(u"confirm"_s);
        return leave;
    }
    QString currentFolder() const override { return current; }
    void showFolder(const QString& folder) override { calls.append(u"folder "_s + folder); }
    void openDocument(const QString& path) override { calls.append(u"open "_s + path); }
};

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestLinks : public QObject {
    Q_OBJECT

private slots:
    void resolveTakesTheFirstExistingFile_data();
    void resolveTakesTheFirstExistingFile();
    void webAddressesStayAsTheyAre();
    void openHandsTheResolvedTargetToTheShell();
    void folderLinksGoToTheShellUnchanged();
    void commandLikeTextIsOnlyEverANameToOpen_data();
    void commandLikeTextIsOnlyEverANameToOpen();
    void fileNameWithShellSignsStaysAFile();
    void documentLinkToAFolder_data();
    void documentLinkToAFolder();
    void documentLinkToAFile();
    void keptDocumentEndsTheLink();
    void pictureLinksToDocuments_data();
    void pictureLinksToDocuments();
};

// holders names the folders in which the file is created, and winner the folder the result must
// point into.
void TestLinks::resolveTakesTheFirstExistingFile_data()
{
    QTest::addColumn<QStringList>("holders");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("winner"); // a folder of the tree, or empty: the text itself

    // The rows drop folders from the front with mid(), so the first existing holder moves one
    // place down the search order each time.
    const QStringList all{u"arbeit"_s, u"dokument"_s, u"start"_s, u"programm"_s};
    QTest::newRow("working folder first") << all << u"blatt.pdf"_s << u"arbeit"_s;
    QTest::newRow("then the document's folder") << all.mid(1) << u"blatt.pdf"_s << u"dokument"_s;
    QTest::newRow("then the start folder") << all.mid(2) << u"blatt.pdf"_s << u"start"_s;
    QTest::newRow("then the program folder") << all.mid(3) << u"blatt.pdf"_s << u"programm"_s;
    // With no holder the file exists nowhere, and ResolveLink is expected to return the text
    // untouched.
    QTest::newRow("nowhere: the text itself") << QStringList{} << u"blatt.pdf"_s << QString();
    // The C++ literal holds one backslash; the file is written under start/unter/, and the
    // expected result uses a forward slash.
    QTest::newRow("subfolder with backslashes")
        << QStringList{u"start"_s} << u"unter\\blatt.pdf"_s << u"start"_s;
}

void TestLinks::resolveTakesTheFirstExistingFile()
{
    QFETCH(QStringList, holders);
    QFETCH(QString, text);
    QFETCH(QString, winner);
    LinkTree tree;
    // The backslash form is turned into a slash form, both to create the subfolders on disk and to
    // build the expected path.
    const QString relative = QString(text).replace(u'\\', u'/');
    for (const QString& holder : holders)
        QVERIFY(!tree.file(holder + u'/' + relative).isEmpty());
    // A folder of the same name in an earlier place is no file and does not count.
    QVERIFY(tree.mkdir(u"arbeit/"_s + relative) || holders.contains(u"arbeit"_s));

    // For winner "dokument" and text "blatt.pdf" this gives "<root>/dokument/blatt.pdf"; for an
    // empty winner it is the text itself.
    const QString expected = winner.isEmpty() ? text : tree.folder(winner) + relative;
    QCOMPARE(lw::ResolveLink(text, tree.folders()), expected);
}

void TestLinks::webAddressesStayAsTheyAre()
{
    LinkTree tree;
    // Even a file of the same name in the document folder does not win over an address.
    QVERIFY(tree.mkdir(u"dokument/HTTPS:/example.org"_s));
    // A real file now sits where the address would point if it were read relative to the document
    // folder, so a folder lookup would find it.
    QVERIFY(!tree.file(u"dokument/HTTPS:/example.org/a"_s).isEmpty());
    // An address with a space and two mixed-case spellings of the scheme must all come back
    // exactly as written.
    for (const QString& text :
         {u"http://example.org/a b"_s, u"HTTPS://example.org/a"_s, u"Https://x"_s})
        QCOMPARE(lw::ResolveLink(text, tree.folders()), text);
}

void TestLinks::openHandsTheResolvedTargetToTheShell()
{
    LinkTree tree;
    // The file exists only in the last folder of the order, so resolution has to pass the three
    // earlier ones.
    const QString path = tree.file(u"programm/hilfe.html"_s);
    QVERIFY(!path.isEmpty());
    lwtest::RecordingShell shell;
    lwtest::RecordingMessages messages;

    // The shell receives the resolved absolute path, not the link text, and a success produces no
    // message.
    QVERIFY(lw::OpenLink(u"hilfe.html"_s, tree.folders(), shell, messages));
    QCOMPARE(shell.opened, QStringList{path});
    QVERIFY(messages.entries.isEmpty());

    // Making the recording shell fail drives OpenLink into its error path: it returns false and
    // reports one error naming the link text as written.
    shell.result = false;
    QVERIFY(!lw::OpenLink(u"fehlt.html"_s, tree.folders(), shell, messages));
    QCOMPARE(messages.errors(),
             QStringList{u"Die Datei oder Internet-Adresse \"fehlt.html\" kann nicht geöffnet "
                         "werden."_s});
}

void TestLinks::folderLinksGoToTheShellUnchanged()
{
    LinkTree tree;
    QVERIFY(tree.mkdir(u"dokument/Material"_s));
    // Absolute folder path with a trailing slash, as produced by folder().
    const QString absolute = tree.folder(u"dokument/Material"_s);
    lwtest::RecordingShell shell;
    lwtest::RecordingMessages messages;

    // An absolute folder and two relative spellings are passed to the shell as typed, even though
    // Material exists under the document folder.
    for (const QString& text : {absolute, u"Material/"_s, u"Material\\"_s})
        QVERIFY(lw::OpenLink(text, tree.folders(), shell, messages));
    QCOMPARE(shell.opened, (QStringList{absolute, u"Material/"_s, u"Material\\"_s}));
    QVERIFY(messages.entries.isEmpty());
}

// In each row "%1" is replaced by the path of a marker file that the command would create if it
// were ever run.
void TestLinks::commandLikeTextIsOnlyEverANameToOpen_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("rm") << u"rm -rf /"_s;
    QTest::newRow("backticks") << u"`touch %1`"_s;
    QTest::newRow("sequence") << u"a;touch %1"_s;
    QTest::newRow("substitution") << u"$(touch %1)"_s;
    QTest::newRow("pipe") << u"echo x | tee %1"_s;
    QTest::newRow("and") << u"true && touch %1"_s;
}

void TestLinks::commandLikeTextIsOnlyEverANameToOpen()
{
    QFETCH(QString, command);
    LinkTree tree;
    // If any row's text were executed, this file would appear; its absence at the end is the proof
    // that nothing ran.
    const QString marker = tree.root.path() + u"/ausgefuehrt"_s;
    // The rm row has no placeholder and is used as written.
    const QString text = command.contains(u"%1"_s) ? command.arg(marker) : command;

    // The text reaches the shell port as the target, exactly as written.
    lwtest::RecordingShell recording;
    // A failing shell shows that the text arrives unchanged as the target: no file has such a
    // name, so resolution leaves it alone.
    recording.result = false;
    lwtest::RecordingMessages messages;
    QVERIFY(!lw::OpenLink(text, tree.folders(), recording, messages));
    QCOMPARE(recording.opened, QStringList{text});
    QCOMPARE(messages.errors(), QStringList{lw::texts::LinkNichtOeffenbar(text)});

    // The desktop adapter takes it for a missing file and refuses it.
    QVERIFY(!lw::DesktopShell::ResolveTarget(text).isValid());
    // The real desktop adapter is used next; it sees no existing file behind the text and OpenLink
    // fails with the same message.
    lw::DesktopShell desktop;
    messages.clear();
    QVERIFY(!lw::OpenLink(text, tree.folders(), desktop, messages));
    QCOMPARE(messages.errors(), QStringList{lw::texts::LinkNichtOeffenbar(text)});
    QVERIFY(!QFileInfo::exists(marker));
}

void TestLinks::fileNameWithShellSignsStaysAFile()
{
    LinkTree tree;
    // The file name contains a semicolon, a dollar sign, parentheses and spaces, and it lies in
    // the document folder.
    const QString path = tree.file(u"dokument/a;b $(c).txt"_s);
    QVERIFY(!path.isEmpty());
    const QString target = lw::ResolveLink(u"a;b $(c).txt"_s, tree.folders());
    QCOMPARE(target, path);
    // The resolved path becomes a local-file URL whose local path is exactly the file written
    // above.
    const QUrl url = lw::DesktopShell::ResolveTarget(target);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
}

// In the absolute row "%1" stands for the tree's root folder.
void TestLinks::documentLinkToAFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // below the tree; empty: missing

    // With the current folder "themen", "Biologie/" is expected to open "<root>/themen/Biologie/".
    QTest::newRow("relative to the current folder") << u"Biologie/"_s << u"themen/Biologie/"_s;
    QTest::newRow("with backslashes") << u"Biologie\\Zellen\\"_s << u"themen/Biologie/Zellen/"_s;
    QTest::newRow("absolute") << u"%1/anderswo/"_s << u"anderswo/"_s;
    // Only the current folder counts for a relative folder, not the document's own.
    QTest::newRow("in the document folder only") << u"Nur/"_s << QString();
    QTest::newRow("missing") << u"Chemie/"_s << QString();
}

void TestLinks::documentLinkToAFolder()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    LinkTree tree;
    QVERIFY(tree.mkdir(u"themen/Biologie/Zellen"_s));
    QVERIFY(tree.mkdir(u"anderswo"_s));
    QVERIFY(tree.mkdir(u"dokument/Nur"_s));
    // Only the absolute row has a placeholder; every other text is used as written.
    const QString link = text.contains(u"%1"_s) ? text.arg(tree.root.path()) : text;
    FakeDocumentHost host;
    // The host's current folder is the base for the relative rows.
    host.current = tree.folder(u"themen"_s);
    lwtest::RecordingMessages messages;

    const lw::DocumentLinkResult result =
        lw::OpenDocumentLink(link, tree.folders(), messages, host);

    // Even for a missing folder the leave question comes first; the error then names the link as
    // typed.
    if (shown.isEmpty()) {
        QCOMPARE(result, lw::DocumentLinkResult::Missing);
        QCOMPARE(host.calls, QStringList{u"confirm"_s});
        QCOMPARE(messages.errors(), QStringList{lw::texts::DateiExistiertNicht(link)});
        return;
    }
    // The shown folder is root + '/' + shown, e.g. "<root>/themen/Biologie/Zellen/" for the
    // backslash row.
    QCOMPARE(result, lw::DocumentLinkResult::FolderShown);
    QCOMPARE(host.calls,
             (QStringList{u"confirm"_s, u"folder "_s + tree.root.path() + u'/' + shown}));
    QVERIFY(messages.entries.isEmpty());
}

// The document is found through the normal search order, in the document folder, even though the
// host's current folder is themen.
void TestLinks::documentLinkToAFile()
{
    LinkTree tree;
    const QString path = tree.file(u"dokument/zelle.lwd"_s);
    QVERIFY(!path.isEmpty());
    FakeDocumentHost host;
    host.current = tree.folder(u"themen"_s);
    lwtest::RecordingMessages messages;

    QCOMPARE(lw::OpenDocumentLink(u"zelle.lwd"_s, tree.folders(), messages, host),
             lw::DocumentLinkResult::DocumentOpened);
    QCOMPARE(host.calls, (QStringList{u"confirm"_s, u"open "_s + path}));

    // Clearing the recorded calls lets the second call's sequence be compared on its own.
    host.calls.clear();
    QCOMPARE(lw::OpenDocumentLink(u"fehlt.lwd"_s, tree.folders(), messages, host),
             lw::DocumentLinkResult::Missing);
    QCOMPARE(host.calls, QStringList{u"confirm"_s});
    // The first call raised no error, so this is the only error recorded.
    QCOMPARE(messages.errors(), QStringList{u"Die Datei \"fehlt.lwd\" existiert nicht."_s});
}

// When the user keeps the document, an existing file, a missing file and a folder all end at the
// leave question, and nothing is reported.
void TestLinks::keptDocumentEndsTheLink()
{
    LinkTree tree;
    QVERIFY(!tree.file(u"dokument/zelle.lwd"_s).isEmpty());
    FakeDocumentHost host;
    host.leave = false;
    lwtest::RecordingMessages messages;
    for (const QString& text : {u"zelle.lwd"_s, u"fehlt.lwd"_s, u"Ordner/"_s}) {
        QCOMPARE(lw::OpenDocumentLink(text, tree.folders(), messages, host),
                 lw::DocumentLinkResult::Kept);
    }
    QCOMPARE(host.calls, (QStringList{u"confirm"_s, u"confirm"_s, u"confirm"_s}));
    QVERIFY(messages.entries.isEmpty());
}

void TestLinks::pictureLinksToDocuments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("document");
    QTest::newRow("lower case") << u"zelle.lwd"_s << true;
    // The extension check ignores case and also accepts a backslash path.
    QTest::newRow("upper case") << u"ORDNER\\ZELLE.LWD"_s << true;
    QTest::newRow("other file") << u"zelle.pdf"_s << false;
    // Only the last extension counts, and a folder named like a document does not make the file
    // inside it one.
    QTest::newRow("lwd not last") << u"zelle.lwd.bak"_s << false;
    QTest::newRow("folder named lwd") << u"alt.lwd\\bild.png"_s << false;
}

void TestLinks::pictureLinksToDocuments()
{
    QFETCH(QString, text);
    QFETCH(bool, document);
    QCOMPARE(lw::IsDocumentFile(text), document);
}

// QTEST_MAIN creates the application object and runs every private slot of TestLinks, giving each
// test its _data rows.
QTEST_MAIN(TestLinks)
#include "tst_links.moc"
