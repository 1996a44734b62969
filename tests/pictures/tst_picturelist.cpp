// What the picture gallery lists: folders and pictures of a folder, searches through the
// tree with and without umlauts written out, the question after 500 results, the pages.
#include "pictures/picturelist.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using lw::GalleryEntry;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

namespace {

// A gallery tree:
//   Tiere/        Hund.jpg  katze.PNG  Bär.bmp  Baer2.png  Notizen.txt
//   Tiere/Vögel/  Amsel.JPG  Spatz.jpeg  Taube.gif  Haus.png
//   Häuser/       Haus.png  Hausboot.png  Gartenhaus.bmp
//   Bild.jpg  .versteckt.png  aepfel.png
struct Gallery {
    // Owns the temporary directory, so the whole tree is removed when the Gallery goes out of
    // scope.
    QTemporaryDir dir;
    // Ends in "/" so that names join straight onto it and relative() can strip it as a prefix.
    QString base;
    Gallery()
    {
        base = dir.path() + u'/';
        // Every file holds just "x", not picture data, so the listings below can depend only on
        // names and folders.
        for (const char* name :
             {"Tiere/Hund.jpg", "Tiere/katze.PNG", "Tiere/Bär.bmp", "Tiere/Baer2.png",
              "Tiere/Notizen.txt", "Tiere/Vögel/Amsel.JPG", "Tiere/Vögel/Spatz.jpeg",
              "Tiere/Vögel/Taube.gif", "Tiere/Vögel/Haus.png", "Häuser/Haus.png",
              "Häuser/Hausboot.png", "Häuser/Gartenhaus.bmp", "Bild.jpg", ".versteckt.png",
              "aepfel.png"})
            lwtest::writeFile(base + QString::fromUtf8(name), "x");
    }
};

// The entries as paths relative to base, folders ending in "/".
QStringList relative(const lw::PictureList& list, const QString& base)
{
    // Paths outside base stay whole, and folder entries get a trailing "/" so that the expected
    // lists can tell them from pictures.
    QStringList out;
    for (const GalleryEntry& e : list.entries()) {
        QString p = e.path.startsWith(base) ? e.path.mid(base.size()) : e.path;
        out << (e.kind == GalleryEntry::Kind::Folder ? p + u'/' : p);
    }
    return out;
}

} // namespace

class TestPictureList : public QObject {
    Q_OBJECT

private slots:
    // In the base row "aepfel.png" comes before "Bild.jpg", which a case-sensitive order would
    // reverse, because upper-case letters come first in Unicode.
    void listsFoldersThenPicturesOfOneFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("expected");
        // Base folder: no "..", no pictures of subfolders, hidden files count, sorted by
        // name without regard to case.
        QTest::newRow("base") << QString() << QStringList{u"Häuser/"_s, u"Tiere/"_s,
                                                          u".versteckt.png"_s, u"aepfel.png"_s,
                                                          u"Bild.jpg"_s};
        // Upper-case extensions count; .jpeg, .gif and .txt do not.
        QTest::newRow("subfolder") << u"Tiere/Vögel"_s
                                   << QStringList{u"Tiere/Vögel/../"_s, u"Tiere/Vögel/Amsel.JPG"_s,
                                                  u"Tiere/Vögel/Haus.png"_s};
        // In Tiere the ".." entry comes first, then the subfolder, then the pictures, with
        // Baer2.png before Bär.bmp; Notizen.txt is left out.
        QTest::newRow("mixed") << u"Tiere"_s
                               << QStringList{u"Tiere/../"_s, u"Tiere/Vögel/"_s,
                                              u"Tiere/Baer2.png"_s, u"Tiere/Bär.bmp"_s,
                                              u"Tiere/Hund.jpg"_s, u"Tiere/katze.PNG"_s};
    }
    // The base folder bounds navigation and the current folder chooses what is listed; an empty
    // search lists that one folder instead of searching the tree.
    void listsFoldersThenPicturesOfOneFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, expected);
        Gallery g;
        RecordingMessages messages;
        lw::PictureList list(messages);
        list.SetBaseFolder(g.base);
        list.SetCurrentFolder(g.base + folder);
        list.ListPictures(QString(), false);
        QCOMPARE(relative(list, g.base), expected);
        QVERIFY(messages.entries.isEmpty());
    }

    void dotDotLeadsBackUp()
    {
        Gallery g;
        RecordingMessages messages;
        lw::PictureList list(messages);
        list.SetBaseFolder(g.base);
        list.SetCurrentFolder(g.base + u"Tiere/Vögel"_s);
        list.ListPictures(QString(), false);
        // The ".." entry's path ends in the segment ".." itself; following it with a trailing "/"
        // gives the parent, which currentFolder() reports as base + "Tiere/".
        QCOMPARE(list.entries().first().path.section(u'/', -1), u".."_s);
        list.SetCurrentFolder(list.entries().first().path + u'/');
        list.ListPictures(QString(), false);
        QCOMPARE(list.currentFolder(), g.base + u"Tiere/"_s);
        list.SetCurrentFolder(list.entries().first().path + u'/');
        list.ListPictures(QString(), false);
        // The base folder gets no ".." entry, so its first entry is the Häuser folder, whose path
        // carries no trailing "/".
        QCOMPARE(list.currentFolder(), list.baseFolder());
        QCOMPARE(list.entries().first().path, g.base + u"Häuser"_s);
    }

    // With no current folder set, the search starts at the base folder and lists pictures only,
    // never folders.
    void searchesTheWholeTree_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("wholeName");
        QTest::addColumn<QStringList>("expected");
        // Depth first: a folder's own pictures before its subfolders'.
        QTest::newRow("part of name") << u"haus"_s << false
                                      << QStringList{u"Häuser/Gartenhaus.bmp"_s, u"Häuser/Haus.png"_s,
                                                     u"Häuser/Hausboot.png"_s,
                                                     u"Tiere/Vögel/Haus.png"_s};
        // A whole-name match compares the name without its extension and ignores case, so Haus.png
        // matches while Hausboot and Gartenhaus drop out.
        QTest::newRow("whole name") << u"haus"_s << true
                                    << QStringList{u"Häuser/Haus.png"_s, u"Tiere/Vögel/Haus.png"_s};
        // The word as typed first, then written out.
        QTest::newRow("umlaut then ae") << u"bär"_s << false
                                        << QStringList{u"Tiere/Bär.bmp"_s, u"Tiere/Baer2.png"_s};
        // Folding turns "bär" into "baer" for the second match, but "baer" has no umlaut to fold,
        // so it never reaches Bär.bmp.
        QTest::newRow("ae does not find umlaut") << u"baer"_s << false
                                                 << QStringList{u"Tiere/Baer2.png"_s};
        QTest::newRow("wildcard") << u"h?nd"_s << false << QStringList{u"Tiere/Hund.jpg"_s};
        // Anything but "*" and "?" is literal: "[" and "." are no patterns.
        QTest::newRow("literal brackets") << u"[h]und"_s << false << QStringList{};
        // The search runs over the name with its extension, so "hund.j" matches inside "Hund.jpg";
        // "notizen" does match Notizen.txt by name, but .txt is not a picture extension.
        QTest::newRow("literal dot") << u"hund.j"_s << false << QStringList{u"Tiere/Hund.jpg"_s};
        QTest::newRow("extension is checked") << u"notizen"_s << false << QStringList{};
    }
    void searchesTheWholeTree()
    {
        QFETCH(QString, search);
        QFETCH(bool, wholeName);
        QFETCH(QStringList, expected);
        Gallery g;
        RecordingMessages messages;
        lw::PictureList list(messages);
        list.SetBaseFolder(g.base);
        list.ListPictures(search, wholeName);
        QCOMPARE(relative(list, g.base), expected);
        // count() agrees with the number of listed entries.
        QCOMPARE(list.count(), int(expected.size()));
    }

    void umlautFoldingIsCaseSensitive()
    {
        // Each upper-case umlaut folds to an upper-case pair and each lower-case one to a
        // lower-case pair, with ß becoming "ss"; text that is already folded comes back unchanged.
        QCOMPARE(lw::FoldUmlauts(u"ÄäÖöÜüß"_s), u"AEaeOEoeUEuess"_s);
        QCOMPARE(lw::FoldUmlauts(u"Baer"_s), u"Baer"_s);
    }

    void pagesOfTwelve()
    {
        QTemporaryDir dir;
        // Two-digit numbers keep name order and number order the same, so entry 24 is bild24.png.
        for (int i = 0; i < 30; ++i)
            lwtest::writeFile(dir.filePath(u"bild%1.png"_s.arg(i, 2, 10, QChar(u'0'))), "x");
        RecordingMessages messages;
        lw::PictureList list(messages);
        list.SetBaseFolder(dir.path());
        list.ListPictures(QString(), false);
        // Pages hold twelve entries: 30 gives 1 to 12, 13 to 24 and a last page of 25 to 30,
        // counted from one.
        QCOMPARE(list.InfoText(), u"Objekte 1 bis 12 von 30"_s);
        QVERIFY(!list.CanGoBack());
        QVERIFY(list.CanGoForward());
        list.NextPage();
        QCOMPARE(list.InfoText(), u"Objekte 13 bis 24 von 30"_s);
        QVERIFY(list.CanGoBack());
        list.NextPage();
        QCOMPARE(list.InfoText(), u"Objekte 25 bis 30 von 30"_s);
        QVERIFY(!list.CanGoForward());
        // On the last page entries() still holds more than that page's six, so paging only moves
        // offset() through one full list.
        QCOMPARE(list.entries().at(24).path, dir.filePath(u"bild24.png"_s));
        // Three steps back from the third page go one past the first, and offset() stops at 0.
        list.PreviousPage();
        list.PreviousPage();
        list.PreviousPage();
        QCOMPARE(list.offset(), 0);
        // A new listing starts on the first page.
        list.NextPage();
        // A fresh ListPictures call puts the offset back to 0 even after NextPage.
        list.ListPictures(QString(), false);
        QCOMPARE(list.offset(), 0);
    }

    void missingFolderIsEmpty()
    {
        QTemporaryDir dir;
        RecordingMessages messages;
        lw::PictureList list(messages);
        list.SetBaseFolder(dir.filePath(u"fehlt"_s));
        list.ListPictures(QString(), false);
        QCOMPARE(list.count(), 0);
        // With nothing listed the first index stays 1 while the last and the total are 0.
        QCOMPARE(list.InfoText(), u"Objekte 1 bis 0 von 0"_s);
        QVERIFY(!list.CanGoBack());
        QVERIFY(!list.CanGoForward());
        // Searching below a base folder that does not exist also gives no entries.
        list.ListPictures(u"x"_s, false);
        QCOMPARE(list.count(), 0);
    }

    // 300 pictures "bär…" and 300 "baer…": the second pass would bring the list past
    // 500; the question comes once, Yes ends both passes at 500.
    void questionAfterFiveHundred_data()
    {
        // Yes stops the listing at 500 entries; No lets the second pass bring in all 600.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("count");
        QTest::newRow("stop") << Answer::Yes << 500;
        QTest::newRow("go on") << Answer::No << 600;
    }
    void questionAfterFiveHundred()
    {
        QFETCH(Answer, answer);
        QFETCH(int, count);
        QTemporaryDir dir;
        // The "bär" pictures go into folder a and the "baer" ones into b, so the first pass finds
        // 300 and the folded pass would add 300 more.
        for (int i = 0; i < 300; ++i) {
            lwtest::writeFile(dir.filePath(u"a/bär%1.png"_s.arg(i)), "x");
            lwtest::writeFile(dir.filePath(u"b/baer%1.png"_s.arg(i)), "x");
        }
        RecordingMessages messages;
        // The recording messages object answers the single question with this row's answer.
        messages.answers = {answer};
        lw::PictureList list(messages);
        list.SetBaseFolder(dir.path());
        list.ListPictures(u"bär"_s, false);
        QCOMPARE(list.count(), count);
        // The question text is recorded exactly once in both rows.
        QCOMPARE(messages.texts(), QStringList{lw::kZuVieleSuchergebnisse});
        // A listing without search never asks.
        messages.clear();
        list.SetCurrentFolder(dir.filePath(u"a"_s));
        list.ListPictures(QString(), false);
        // The 300 pictures of folder a plus its ".." entry.
        QCOMPARE(list.count(), 301);
        QVERIFY(messages.entries.isEmpty());
    }

    void linkLoopEnds()
    {
        Gallery g;
        // Makes a link inside Tiere/Vögel that leads back to Tiere, forming a cycle; the search
        // must still end, and Hund.jpg must appear only once rather than again through the link.
        QVERIFY(QFile::link(g.base + u"Tiere"_s, g.base + u"Tiere/Vögel/zurück"_s));
        RecordingMessages messages;
        lw::PictureList list(messages);
        list.SetBaseFolder(g.base);
        list.ListPictures(u"hund"_s, false);
        QCOMPARE(relative(list, g.base), QStringList{u"Tiere/Hund.jpg"_s});
        QVERIFY(messages.entries.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPictureList)
#include "tst_picturelist.moc"
