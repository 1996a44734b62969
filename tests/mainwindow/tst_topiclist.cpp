// The topic list of a folder: what is listed and in which order, the sixty-entry pages
// with their captions and column break, the title line, and the menu's commands that
// step through the list, go back, re-read and change the folder.
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "mainstatefixture.h"
#include "mainwindow/topiclist.h"
#include "mainwindow/topicnavigation.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// The error the reader gives for a document whose version is too new; it is matched in full
// against the recorded errors.
const QString kNewer =
    u"Das ausgewählte Dokument wurde mit einer neueren Programmversion erstellt und kann "
    u"deshalb mit der vorliegenden Lernwerk-Version nicht geöffnet werden."_s;

// The report after reading a folder. For example, readMessage(8) gives "8 Themendokument(e)
// eingelesen." and the menu hint, joined by CR LF.
QString readMessage(int count)
{
    return QString::number(count) +
           u" Themendokument(e) eingelesen.\r\nWählen Sie das gewünschte Dokument im Menü "
           u"\"Themenauswahl\"."_s;
}

// A document our reader refuses for its version, though its header reads fine.
QString writeNewerDocument(const QString& path, const QString& titel)
{
    // An empty path from the helper means writing failed, so nothing is altered.
    if (lwtest::writeDocument(path, titel).isEmpty())
        return {};
    QByteArray bytes = lwtest::readFile(path);
    // The first occurrence of the version marker is taken as the one in the header.
    const qsizetype at = bytes.indexOf("LWD-2.21");
    if (at < 0)
        return {};
    // Replacing eight bytes by eight keeps every other byte at its offset, so only the version
    // differs from a normal document.
    bytes.replace(at, 8, "LWD-9.99");
    return lwtest::writeFile(path, bytes);
}

// n entries "Thema 1" .. without files, for the paging arithmetic alone.
QList<lw::ThemenDataTyp> entries(int n)
{
    QList<lw::ThemenDataTyp> list;
    for (int i = 1; i <= n; ++i) {
        // Zero-padded to three digits like the files made in initTestCase: i = 7 gives
        // thema007.lwd.
        const QString name = u"thema%1.lwd"_s.arg(i, 3, 10, QLatin1Char('0'));
        // The fields are title, full path and the lowercased file name.
        list.append({u"Thema %1"_s.arg(i), u"/themen/"_s + name, name});
    }
    return list;
}

// The main window's side of the commands: a real Document read by the real reader.
class Host final : public lw::TopicHost, public lw::DocumentHost {
public:
    // Records what the navigator asks of the window, and reads documents with the real reader into
    // doc.
    explicit Host(RecordingMessages& messages)
        : m_messages(messages)
    {}

    // Set by Navigation; the hooks that forward to it do nothing while it is null.
    lw::TopicNavigator* navigator = nullptr;
    lw::Document doc;
    QString folder;
    QString start;
    QString startFolderPath;
    // allowLeave is the answer to every leave question, leaveQuestions counts those questions, and
    // closes counts closeDocument calls.
    bool allowLeave = true;
    int leaveQuestions = 0;
    int closes = 0;
    // File names passed to openDocument, in call order, whether the read succeeded or not.
    QStringList opened;

    bool confirmLeaveDocument() override
    {
        ++leaveQuestions;
        return allowLeave;
    }
    bool openDocument(const QString& path) override
    {
        // Recorded before reading, so a refused file still counts as one attempt.
        opened.append(QFileInfo(path).fileName());
        return lw::ReadDocument(doc, path, true, 0, m_messages, *this);
    }
    // The path of the open document comes from its header; the tests expect it to be empty after a
    // refused read or a close.
    QString documentPath() const override { return doc.Header.Dateiname; }
    QString currentFolder() const override { return folder; }
    void setCurrentFolder(const QString& f) override { folder = f; }
    QString startPage() const override { return start; }
    QString startFolder() const override { return startFolderPath; }
    void closeDocument() override
    {
        ++closes;
        // The path is handed on before NewDocument clears the header; otherwise it would be lost.
        rememberPreviousDocument(doc.Header.Dateiname);
        doc.NewDocument();
    }

    void takeFolder(const QString& filePath) override
    {
        // Keeps the trailing slash so the folder compares equal to m_themen. For example,
        // .../themen/thema042.lwd gives .../themen/.
        folder = QFileInfo(filePath).absolutePath() + u'/';
    }
    void rememberPreviousDocument(const QString& path) override
    {
        if (navigator)
            navigator->rememberPreviousDocument(path);
    }
    void clearTopicMark() override
    {
        if (navigator)
            navigator->list().clearCurrent();
    }

private:
    RecordingMessages& m_messages;
};

// Members are built in declaration order, which matters here: host takes messages, and nav takes
// both of them, so they must come first.
struct Navigation {
    RecordingMessages messages;
    Host host{messages};
    lw::TopicNavigator nav{host, messages};

    explicit Navigation(const QString& folder)
    {
        // The pointer is set before Build so that the forwarding hooks work from the first listing
        // on.
        host.navigator = &nav;
        host.folder = folder;
        nav.Build();
    }
};

} // namespace

class TestTopicList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesOfAHundredAndThirty_data();
    void pagesOfAHundredAndThirty();
    void entryCaptions_data();
    void entryCaptions();
    void columnBreak_data();
    void columnBreak();
    void openDocumentsPageIsShown_data();
    void openDocumentsPageIsShown();

    void folderContentsAndOrder();
    void newerDocumentIsListedButRefused();
    void listComesFromTheOpenDocumentsFolder();

    void steppingThroughTheList_data();
    void steppingThroughTheList();
    void steppingAsksBeforeLeaving();
    void startPage();
    void previouslyShownDocument();
    void rereadAndChooseFolder();

    void titleLine_data();
    void titleLine();

private:
    // Holds both folders for the whole run; the files are made once, in initTestCase.
    QTemporaryDir m_dir;
    QString m_themen; // 130 documents
    QString m_mixed;  // documents, non-documents and odd names
};

// The topic folder gets 130 documents, enough for three pages of sixty. The mixed folder gets
// seven readable documents among entries that must not be listed.
void TestTopicList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_themen = m_dir.filePath(u"themen/"_s);
    for (int i = 1; i <= 130; ++i)
        QVERIFY(!lwtest::writeDocument(m_themen + u"thema%1.lwd"_s.arg(i, 3, 10, QLatin1Char('0')),
                                       u"Thema %1"_s.arg(i))
                     .isEmpty());

    m_mixed = m_dir.filePath(u"gemischt/"_s);
    const auto doc = [this](const QString& name, const QString& titel) {
        return !lwtest::writeDocument(m_mixed + name, titel).isEmpty();
    };
    // Titles padded with spaces, made only of blanks, or empty: blank ones are listed by their
    // file name.
    QVERIFY(doc(u"b.lwd"_s, u"  Bravo  "_s));
    QVERIFY(doc(u"c9.lwd"_s, u"   "_s));
    QVERIFY(doc(u"c10.lwd"_s, QString()));
    QVERIFY(doc(u"a.lwd"_s, u"Alpha"_s));
    // An upper-case file name, which is listed as gross.lwd.
    QVERIFY(doc(u"GROSS.LWD"_s, u"Groß"_s));
    QVERIFY(doc(u".versteckt.lwd"_s, u"Versteckt"_s));
    QVERIFY(!writeNewerDocument(m_mixed + u"neu.lwd"_s, u"Neu"_s).isEmpty());
    // Left out: not a document, the wrong extension, a subfolder, a folder named *.lwd.
    QVERIFY(!lwtest::writeFile(m_mixed + u"kaputt.lwd"_s, "PK\x03\x04 kein Dokument").isEmpty());
    // An empty file with the right extension.
    QVERIFY(!lwtest::writeFile(m_mixed + u"leer.lwd"_s, "").isEmpty());
    QVERIFY(doc(u"notiz.txt"_s, u"Notiz"_s));
    // A document inside a subfolder, which is not counted in the folder's list.
    QVERIFY(doc(u"unter/innen.lwd"_s, u"Innen"_s));
    QVERIFY(QDir().mkpath(m_mixed + u"ordner.lwd"_s));
    // A named pipe: reading its header would wait for a writer that never comes.
    QCOMPARE(mkfifo(QFile::encodeName(m_mixed + u"pipe.lwd"_s).constData(), 0600), 0);
}

// Offsets for 130 entries. A step forward from 60 would reach 120 with only ten left, so it is
// clamped to 130 - 60 = 70 to show the last sixty. A step back from 70 goes to 10.
void TestTopicList::pagesOfAHundredAndThirty_data()
{
    QTest::addColumn<QList<int>>("paging"); // +1 next page, -1 previous page
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");

    QTest::newRow("first page") << QList<int>{} << 0 << false << true;
    QTest::newRow("back at the start stays") << QList<int>{-1} << 0 << false << true;
    QTest::newRow("one forward") << QList<int>{1} << 60 << true << true;
    QTest::newRow("two forward: the last sixty") << QList<int>{1, 1} << 70 << true << false;
    QTest::newRow("forward at the end stays") << QList<int>{1, 1, 1} << 70 << true << false;
    QTest::newRow("back from the end") << QList<int>{1, 1, -1} << 10 << true << true;
    QTest::newRow("back to the start") << QList<int>{1, 1, -1, -1} << 0 << false << true;
}

void TestTopicList::pagesOfAHundredAndThirty()
{
    QFETCH(QList<int>, paging);
    QFETCH(int, offset);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);

    lw::TopicList list;
    list.Build(m_themen, QString());
    QCOMPARE(list.count(), 130);
    // Positive steps page forward; all others page back.
    for (int step : paging)
        step > 0 ? list.NextPage() : list.PreviousPage();

    QCOMPARE(list.offset(), offset);
    QCOMPARE(list.previousPageEnabled(), previousEnabled);
    QCOMPARE(list.nextPageEnabled(), nextEnabled);
    // Neither caption depends on the page; the next-page caption names the total.
    QCOMPARE(list.PreviousPageCaption(), u"Vorherige 60 Dokumente anzeigen"_s);
    QCOMPARE(list.NextPageCaption(), u"Nächste 60 Dokumente anzeigen (von 130)"_s);
    // Exactly sixty entries shown, from the offset on.
    QVERIFY(!list.isShown(offset - 1));
    QVERIFY(list.isShown(offset));
    QVERIFY(list.isShown(offset + 59));
    QVERIFY(!list.isShown(offset + 60));
    // Entries are zero-based while file numbers start at 1, so offset 60 shows Thema 61 first.
    QCOMPARE(list.entry(offset).Titel, u"Thema %1"_s.arg(offset + 1));
    // On a full page the break is 25 entries after the offset.
    QCOMPARE(list.columnBreak(), offset + 25);
}

void TestTopicList::entryCaptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    // Only the first nine entries get an ampersand key, 1 to 9.
    QTest::newRow("first") << 0 << u"&1:  Thema 1"_s;
    QTest::newRow("ninth, the last with a key") << 8 << u"&9:  Thema 9"_s;
    QTest::newRow("tenth has none") << 9 << u"10:  Thema 10"_s;
    QTest::newRow("last") << 129 << u"130:  Thema 130"_s;
}

void TestTopicList::entryCaptions()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    lw::TopicList list;
    list.Build(m_themen, QString());
    QCOMPARE(list.EntryCaption(index), caption);

    // A menu takes "&" for the access key: the title's own is doubled to show as written,
    // and the entry keeps its number as the key.
    list.setEntries({{u"Tom & Jerry &&"_s, u"/t/a.lwd"_s, u"a.lwd"_s}}, QString());
    QCOMPARE(list.EntryCaption(0), u"&1:  Tom && Jerry &&&&"_s);
}

// The break is an index into the whole list, or -1 for a single column. Its value depends on how
// many entries the page shows: for example, 26 gives 8 and 60 gives 25.
void TestTopicList::columnBreak_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages"); // next-page steps
    QTest::addColumn<int>("columnBreak");
    QTest::newRow("25: one column") << 25 << 0 << -1;
    QTest::newRow("26") << 26 << 0 << 8;
    QTest::newRow("41") << 41 << 0 << 15;
    QTest::newRow("60") << 60 << 0 << 25;
    // With 61 entries a page step is clamped to offset 1, so the break is 1 + 25 = 26.
    QTest::newRow("61, last page") << 61 << 1 << 26;
    // From offset 60 the break is 60 + 25 = 85.
    QTest::newRow("130, second page") << 130 << 1 << 85;
}

void TestTopicList::columnBreak()
{
    QFETCH(int, count);
    QFETCH(int, pages);
    QFETCH(int, columnBreak);
    lw::TopicList list;
    list.setEntries(entries(count), QString());
    for (int i = 0; i < pages; ++i)
        list.NextPage();
    QCOMPARE(list.columnBreak(), columnBreak);
}

void TestTopicList::openDocumentsPageIsShown_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("open"); // index of the open document; -1 = none in the list
    QTest::addColumn<int>("offset");
    QTest::newRow("none") << 130 << -1 << 0;
    QTest::newRow("first page end") << 130 << 59 << 0;
    QTest::newRow("second page start") << 130 << 60 << 60;
    QTest::newRow("second page end") << 130 << 119 << 60;
    // Index 120 would start a page at 120, but the offset is clamped to 70 so that sixty entries
    // still fill the page.
    QTest::newRow("third page is clamped") << 130 << 120 << 70;
    QTest::newRow("last") << 130 << 129 << 70;
    QTest::newRow("short list") << 40 << 39 << 0;
}

void TestTopicList::openDocumentsPageIsShown()
{
    QFETCH(int, count);
    QFETCH(int, open);
    QFETCH(int, offset);
    const QList<lw::ThemenDataTyp> list = entries(count);
    lw::TopicList topics;
    // A path outside the list leaves no current entry and shows the first page.
    topics.setEntries(list, open >= 0 ? list.at(open).Pfad : u"/anderswo/x.lwd"_s);
    QCOMPARE(topics.current(), open);
    QCOMPARE(topics.offset(), offset);
    if (open >= 0)
        QVERIFY(topics.isShown(open));
}

void TestTopicList::folderContentsAndOrder()
{
    // Only readable documents lying directly in the folder are returned. The broken, empty,
    // wrong-extension, nested, folder and pipe entries are absent.
    const QList<lw::ThemenDataTyp> found = lw::ReadTopicEntries(m_mixed);
    QStringList names;
    for (const lw::ThemenDataTyp& e : found)
        names.append(e.DateinameKlein);
    // Hidden files count; where a hidden name sorts depends on the collation.
    QVERIFY(names.removeOne(u".versteckt.lwd"_s));
    // Sorted by lowercased file name as text: c10 comes before c9 because "1" sorts before "9".
    QCOMPARE(names, (QStringList{u"a.lwd"_s, u"b.lwd"_s, u"c10.lwd"_s, u"c9.lwd"_s, u"gross.lwd"_s,
                                 u"neu.lwd"_s}));

    lw::TopicList list;
    list.setEntries(found, QString());
    // Strips the number and key, so "&2:  Bravo" gives "Bravo". A missing name gives a text no
    // title has, so the comparison fails readably.
    const auto caption = [&list](const QString& name) {
        for (int i = 0; i < list.count(); ++i)
            if (list.entry(i).DateinameKlein == name)
                return list.EntryCaption(i).section(u":  "_s, 1);
        return u"(missing)"_s;
    };
    // The title is trimmed for the caption.
    QCOMPARE(caption(u"b.lwd"_s), u"Bravo"_s);
    // Blank titles are listed by the file name as it is written.
    QCOMPARE(caption(u"c9.lwd"_s), u"c9.lwd"_s);
    QCOMPARE(caption(u"c10.lwd"_s), u"c10.lwd"_s);
    // A title wins over the file name, whatever case the name has.
    QCOMPARE(caption(u"gross.lwd"_s), u"Groß"_s);
    // A document whose version is too new is still listed by its title.
    QCOMPARE(caption(u"neu.lwd"_s), u"Neu"_s);
}

void TestTopicList::newerDocumentIsListedButRefused()
{
    // Opening a good document first shows that the refused one does not leave it open.
    Navigation n(m_mixed);
    const int neu = n.nav.list().indexOf(m_mixed + u"neu.lwd"_s);
    QVERIFY(neu >= 0);
    const int a = n.nav.list().indexOf(m_mixed + u"a.lwd"_s);
    QVERIFY(n.nav.OpenTopic(a));
    QCOMPARE(n.nav.list().current(), a);

    QVERIFY(!n.nav.OpenTopic(neu));
    // On failure, all recorded messages are printed.
    QVERIFY2(n.messages.errors().contains(kNewer), qPrintable(n.messages.texts().join(u'\n')));
    // After the refusal, neither the mark nor the earlier document remains.
    QCOMPARE(n.nav.list().current(), -1);
    QCOMPARE(n.host.documentPath(), QString());
}

void TestTopicList::listComesFromTheOpenDocumentsFolder()
{
    Navigation n(m_mixed);
    // Seven entries: a, b, c9, c10, GROSS, .versteckt and neu.
    QCOMPARE(n.nav.list().count(), 7);
    // The current folder points elsewhere, but the open document wins.
    QVERIFY(n.host.openDocument(m_themen + u"thema042.lwd"_s));
    n.host.folder = m_mixed;
    n.nav.Build();
    QCOMPARE(n.nav.list().count(), 130);
    // thema042.lwd is at index 41.
    QCOMPARE(n.nav.list().current(), 41);
}

void TestTopicList::steppingThroughTheList_data()
{
    // -1 skips OpenTopic, so stepping in either direction opens the first entry.
    QTest::addColumn<int>("open"); // -1: a document outside the list
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("offset");
    QTest::newRow("next") << 4 << true << 5 << true << 0;
    QTest::newRow("previous") << 4 << false << 3 << true << 0;
    // Stepping over the page edge moves the page along with it.
    QTest::newRow("next onto the second page") << 59 << true << 60 << true << 60;
    QTest::newRow("previous back to the first page") << 60 << false << 59 << true << 0;
    // Nothing is read at either end of the list; entry 129 lies on the clamped last page at offset
    // 70.
    QTest::newRow("next on the last does nothing") << 129 << true << 129 << false << 70;
    QTest::newRow("previous on the first does nothing") << 0 << false << 0 << false << 0;
    QTest::newRow("next without a current entry") << -1 << true << 0 << true << 0;
    QTest::newRow("previous without a current entry") << -1 << false << 0 << true << 0;
}

void TestTopicList::steppingThroughTheList()
{
    QFETCH(int, open);
    QFETCH(bool, forward);
    QFETCH(int, current);
    QFETCH(bool, reads);
    QFETCH(int, offset);

    Navigation n(m_themen);
    if (open >= 0)
        QVERIFY(n.nav.OpenTopic(open));
    // Cleared so that only the step's own read counts.
    n.host.opened.clear();
    forward ? n.nav.NextDocument() : n.nav.PreviousDocument();

    QCOMPARE(n.nav.list().current(), current);
    QCOMPARE(n.host.opened.size(), reads ? 1 : 0);
    // This also holds when nothing was read, since the document already open is then the current
    // entry.
    QCOMPARE(n.host.documentPath(), n.nav.list().entry(current).Pfad);
    QCOMPARE(n.nav.list().offset(), offset);
    QVERIFY(n.messages.entries.isEmpty());
}

void TestTopicList::steppingAsksBeforeLeaving()
{
    Navigation n(m_themen);
    QVERIFY(n.nav.OpenTopic(3));
    // Refusing to leave stops the step before any read.
    n.host.allowLeave = false;
    n.nav.NextDocument();
    // Only the read done by OpenTopic.
    QCOMPARE(n.host.opened.size(), 1);
    QCOMPARE(n.nav.list().current(), 3);
}

void TestTopicList::startPage()
{
    // With a start page: it is read and its folder listed.
    Navigation n(m_mixed);
    // thema007.lwd is index 6 in the themen folder, not in the mixed folder the list started from.
    n.host.start = m_themen + u"thema007.lwd"_s;
    n.nav.StartPage();
    // One leave question is asked, though no document was open.
    QCOMPARE(n.host.leaveQuestions, 1);
    QCOMPARE(n.nav.list().count(), 130);
    QCOMPARE(n.nav.list().current(), 6);

    // Without one: the start folder, an empty Document.
    Navigation m(m_themen);
    QVERIFY(m.nav.OpenTopic(10));
    m.host.startFolderPath = m_mixed;
    m.nav.StartPage();
    // The open document is closed, and the list moves to the start folder with no entry marked.
    QCOMPARE(m.host.closes, 1);
    QCOMPARE(m.host.currentFolder(), m_mixed);
    QCOMPARE(m.nav.list().count(), 7);
    QCOMPARE(m.nav.list().current(), -1);

    // Kept when the user keeps the open document.
    Navigation k(m_themen);
    QVERIFY(k.nav.OpenTopic(10));
    k.host.allowLeave = false;
    k.host.startFolderPath = m_mixed;
    k.nav.StartPage();
    // Refusing keeps the document, the list and the mark.
    QCOMPARE(k.host.closes, 0);
    QCOMPARE(k.nav.list().current(), 10);
}

void TestTopicList::previouslyShownDocument()
{
    Navigation n(m_themen);
    // With no earlier document, nothing is read.
    n.nav.PreviouslyShownDocument();
    QVERIFY(n.host.opened.isEmpty());

    QVERIFY(n.nav.OpenTopic(2));
    QVERIFY(n.nav.OpenTopic(99));
    // After opening entry 2 and then entry 99, the previous one is entry 2.
    QCOMPARE(n.nav.previouslyShownDocument(), n.nav.list().entry(2).Pfad);
    // Keeping the open document (unsaved changes) keeps it open.
    n.host.allowLeave = false;
    const int asked = n.host.leaveQuestions;
    n.nav.PreviouslyShownDocument();
    // Asked once; refusing keeps entry 99 open.
    QCOMPARE(n.host.leaveQuestions, asked + 1);
    QCOMPARE(n.nav.list().current(), 99);
    n.host.allowLeave = true;
    n.nav.PreviouslyShownDocument();
    QCOMPARE(n.nav.list().current(), 2);
    // And back again: the two documents take turns.
    n.nav.PreviouslyShownDocument();
    QCOMPARE(n.nav.list().current(), 99);
    // Going back to entry 99 brings back the page that starts at 60.
    QCOMPARE(n.nav.list().offset(), 60);
}

void TestTopicList::rereadAndChooseFolder()
{
    Navigation n(m_mixed);
    // A file added after Build is only seen by Reread, which then reports 8.
    QVERIFY(lwtest::writeDocument(m_mixed + u"d.lwd"_s, u"Delta"_s).size() > 0);
    n.nav.Reread();
    QCOMPARE(n.messages.texts(), QStringList{readMessage(8)});
    // Removed again so that later tests see the mixed folder unchanged.
    QVERIFY(QFile::remove(m_mixed + u"d.lwd"_s));

    n.messages.clear();
    QVERIFY(n.nav.OpenTopic(1));
    QString folder = m_themen;
    folder.chop(1); // the dialog gives the folder without a separator
    // Choosing a folder closes the open document, adds the separator and rereads, reporting 130.
    n.nav.ChooseFolder(folder);
    QCOMPARE(n.host.currentFolder(), m_themen);
    QCOMPARE(n.host.closes, 1);
    QCOMPARE(n.host.documentPath(), QString());
    QCOMPARE(n.nav.list().count(), 130);
    QCOMPARE(n.messages.texts(), QStringList{readMessage(130)});
}

void TestTopicList::titleLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    // The label numbers the entry from 1 and trims the title. Outside the list it has no number
    // but a leading space. A blank title reads "(ohne Titel)". A hidden title shows "?", and the
    // hint offers to show it again.
    const QString app = u"Lernwerk - Interaktive Lernmaterialien"_s;
    // The caption is the application name, then " - " and the file name.
    QTest::newRow("in the list") << u"/t/thema007.lwd"_s << u" Thema 7 "_s << 6 << true
                                 << app + u" - thema007.lwd"_s << u"(7) Thema 7"_s
                                 << u"Titel verbergen"_s;
    QTest::newRow("outside the list") << u"/t/x.lwd"_s << u"X"_s << -1 << true
                                      << app + u" - x.lwd"_s << u" X"_s << u"Titel verbergen"_s;
    QTest::newRow("no title") << u"/t/x.lwd"_s << u"  "_s << 11 << true << app + u" - x.lwd"_s
                              << u"(12) (ohne Titel)"_s << u"Titel verbergen"_s;
    QTest::newRow("title hidden") << u"/t/x.lwd"_s << u"X"_s << 0 << false << app + u" - x.lwd"_s
                                  << u"(1) ?"_s << u"Titel anzeigen"_s;
    // Without a path, the caption is the application name alone.
    QTest::newRow("no document") << QString() << QString() << -1 << true << app
                                 << u" (ohne Titel)"_s << u"Titel verbergen"_s;
}

void TestTopicList::titleLine()
{
    QFETCH(QString, path);
    QFETCH(QString, titel);
    QFETCH(int, current);
    QFETCH(bool, visible);
    // All three texts come from the arguments passed here alone.
    const lw::TitleLineTexts t =
        lw::TitleLine(u"Lernwerk - Interaktive Lernmaterialien"_s, path, titel, current, visible);
    QTEST(t.caption, "caption");
    QTEST(t.label, "label");
    QTEST(t.hint, "hint");
}

QTEST_MAIN(TestTopicList)
#include "tst_topiclist.moc"
