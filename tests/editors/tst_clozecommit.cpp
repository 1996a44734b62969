// What the cloze editor's OK stores into the Document and which objects it leaves.
#include "document/document.h"
#include "editors/clozecommit.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A new document on an 870 by 609 background with 0.05 indent margins on all four sides, giving
// each test the same starting point.
lw::Document Base()
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(QImage(870, 609, QImage::Format_RGB32));
    doc.Header.EinrueckRand = {0.05, 0.05, 0.05, 0.05};
    return doc;
}

// A 20 by 10 green picture; its size is what gridCellsAreStoredAsShown checks after the commit.
QImage Picture()
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    return img;
}

} // namespace

class TestClozeCommit : public QObject {
    Q_OBJECT

private slots:
    // Columns: the subtype the editor had, its wrong-word text, the subtype the commit is expected
    // to store, the Fragentext expected afterwards and the expected number of wrong-word objects.
    // For example, the text " a \r\nb" is kept verbatim, blanks included, and gives 2 objects, one
    // for each line.
    void wrongWordsDecideTheSubtype_data()
    {
        QTest::addColumn<qint32>("subtype");
        QTest::addColumn<QString>("words");
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<QString>("fragentext");
        QTest::addColumn<int>("wrongWordObjects");
        const QString one = u"Hund\r\n"_s;
        QTest::newRow("cloze turns into one with wrong words")
            << lw::kUnterTypLueckentext << one << lw::kUnterTypLueckentextFalschwoerter << one << 1;
        QTest::newRow("C-test turns into one with wrong words")
            << lw::kUnterTypCTest << one << lw::kUnterTypCTestFalschwoerter << one << 1;
        QTest::newRow("grid drops them") << lw::kUnterTypTabellarisch << one
                                         << lw::kUnterTypTabellarisch << QString() << 0;
        // Blanks, CRLF and a tab count as no wrong word, so a plain cloze stays plain, Fragentext
        // is cleared and no wrong-word object is made.
        QTest::newRow("white space is no wrong word")
            << lw::kUnterTypLueckentext << u"  \r\n\t"_s << lw::kUnterTypLueckentext << QString()
            << 0;
        QTest::newRow("with wrong words stays, even without any")
            << lw::kUnterTypCTestFalschwoerter << QString() << lw::kUnterTypCTestFalschwoerter
            << QString() << 0;
        QTest::newRow("kept unchanged") << lw::kUnterTypLueckentextFalschwoerter << u" a \r\nb"_s
                                        << lw::kUnterTypLueckentextFalschwoerter << u" a \r\nb"_s
                                        << 2;
    }
    // Fragentext is set to an old value first, so an expected empty string shows that the commit
    // overwrites it. Both the text and cell 0,0 hold exactly one gap, so one gap object is
    // expected whichever source the subtype uses.
    void wrongWordsDecideTheSubtype()
    {
        QFETCH(qint32, subtype);
        QFETCH(QString, words);
        QFETCH(qint32, stored);
        QFETCH(QString, fragentext);
        QFETCH(int, wrongWordObjects);
        lw::Document doc = Base();
        doc.Header.Fragentext = u"alter Fragentext"_s;
        lw::ClozeEdit edit;
        edit.subtype = subtype;
        edit.text = u"Ein <<Hase>>."_s;
        edit.wrongWords = words;
        edit.cells[0][0].text = u"<<Zelle>>"_s;
        lw::CommitClozeEdit(doc, edit);
        QCOMPARE(doc.Header.DokTyp, lw::kDokTypLueckentext);
        QCOMPARE(doc.Header.DokUnterTyp, stored);
        QCOMPARE(doc.Header.Fragentext, fragentext);
        QVERIFY(doc.Header.Geaendert);
        int wrong = 0;
        int gaps = 0;
        for (const lw::ObjDataTyp& o : doc.Objektliste) {
            wrong += o.Typ == lw::kTypFalschesWort;
            gaps += o.Typ == lw::kTypLueckenfeld;
        }
        QCOMPARE(wrong, wrongWordObjects);
        QCOMPARE(gaps, 1);
        // The grid subtype clears Lueckentext; every other subtype stores the editor text
        // unchanged.
        QCOMPARE(doc.Header.Lueckentext,
                 subtype == lw::kUnterTypTabellarisch ? QString() : edit.text);
    }

    // Cell 15,11 is filled beforehand, outside the 3 by 2 grid being committed, to show that cells
    // beyond the grid are cleared.
    void gridCellsAreStoredAsShown()
    {
        lw::Document doc = Base();
        doc.Header.Zellen[15][11].Text = u"verborgen"_s;
        lw::ClozeEdit edit;
        edit.subtype = lw::kUnterTypTabellarisch;
        edit.rows = 3;
        edit.columns = 2;
        edit.lines = true;
        // The line colour and lines == true are checked below as LueckenTabelleLinieCol and
        // LueckenTabelleLinie == 1.
        edit.lineColour = 0x123456;
        edit.cells[0][0] = {u"Bild fehlt"_s, lw::kZelleAbfrageBild, QImage()};
        edit.cells[0][1] = {u"Text neben"_s, lw::kZelleText, Picture()};
        // Row 1 stays empty; row 2 has a picture only.
        edit.cells[2][1] = {QString(), lw::kZelleFixesBild, Picture()};
        // A cell beyond the columns shown is not stored.
        edit.cells[2][2] = {u"au\u00dferhalb"_s, lw::kZelleText, QImage()};
        // One picture setting inside the grid (2,1) and one far outside it (9,9); the outside one
        // must survive the commit as well.
        edit.config[2][1].BildKenn = u"k1"_s;
        edit.config[2][1].Groesse = 55;
        edit.config[9][9].Datei = u"weit.pdf"_s;
        // After the commit the grid has 3 rows and 2 columns, and each cell below is checked
        // against how it was filled.
        lw::CommitClozeEdit(doc, edit);

        const auto& z = doc.Header.Zellen;
        QCOMPARE(doc.Header.LueckenTabelleZeilen, 3);
        QCOMPARE(doc.Header.LueckenTabelleSpalten, 2);
        QCOMPARE(doc.Header.LueckenTabelleLinie, 1);
        QCOMPARE(doc.Header.LueckenTabelleLinieCol, 0x123456);
        // A query picture without a picture is an empty text cell.
        QCOMPARE(z[0][0].Art, lw::kZelleText);
        QCOMPARE(z[0][0].Text, QString());
        // Text cells keep no picture.
        QCOMPARE(z[0][1].Text, u"Text neben"_s);
        QVERIFY(z[0][1].Bild.isNull());
        // An empty row keeps its place with one blank.
        QCOMPARE(z[1][0].Text, u" "_s);
        QCOMPARE(z[1][0].Art, lw::kZelleText);
        QCOMPARE(z[1][1].Text, QString());
        // A picture alone fills its row.
        QCOMPARE(z[2][0].Text, QString());
        QCOMPARE(z[2][1].Art, lw::kZelleFixesBild);
        QCOMPARE(z[2][1].Bild.size(), QSize(20, 10));
        QCOMPARE(z[2][1].BildKenn, u"k1"_s);
        QCOMPARE(z[2][1].Groesse, 55);
        // Column 2 lies beyond the two columns shown, so the text given to cell 2,2 is not stored.
        QCOMPARE(z[2][2].Text, QString());
        QCOMPARE(z[15][11].Text, QString());
        // The picture settings of every cell are kept, shown or not.
        QCOMPARE(z[9][9].Datei, u"weit.pdf"_s);
    }

    // Puts five author object types and five generated types plus an old gap into the document.
    // After the commit, the expected list shows that the author objects keep their order and come
    // first, that every generated object is dropped, and that the new gaps "neu" and "neuer"
    // follow.
    void okKeepsTheAuthorsObjectsAndReplacesTheGenerated()
    {
        lw::Document doc = Base();
        const qint32 kept[] = {lw::kTypAbfrageBeschriftung, lw::kTypFixeBeschriftung,
                               lw::kTypInfopunkt, lw::kTypFixesBild, lw::kTypBildLink};
        for (const qint32 typ : kept)
            doc.AddObject(typ, 1, u"mein"_s, 0, 0.1, 0.1, 0.1, 0.1, -1);
        const qint32 dropped[] = {lw::kTypFrageAntwort, lw::kTypFrageBeschriftung,
                                  lw::kTypZelleAbfrageText, lw::kTypKorbText,
                                  lw::kTypFalschesWort};
        for (const qint32 typ : dropped)
            doc.AddObject(typ, 1, u"alt"_s, 0, 0.1, 0.1, 0.1, 0.1, -1);
        doc.AddObject(lw::kTypLueckenfeld, 1, u"alt"_s, 0, 0.1, 0.1, 0.1, 0.1, -1);

        lw::ClozeEdit edit;
        edit.text = u"<<neu>> und <<neuer>>"_s;
        lw::CommitClozeEdit(doc, edit);
        QStringList seen;
        for (const lw::ObjDataTyp& o : doc.Objektliste)
            seen << u"%1:%2"_s.arg(o.Typ).arg(o.Text);
        // The number before each colon is the object's Typ, so this list also fixes the values of
        // the kept type constants (0, 1, 2, 7, 8) and of the gap type (3).
        QCOMPARE(seen, (QStringList{u"0:mein"_s, u"1:mein"_s, u"2:mein"_s, u"7:mein"_s,
                                    u"8:mein"_s, u"3:neu"_s, u"3:neuer"_s}));
    }

    // Reads an edit back from a document and commits it into a copy, to check that showing and
    // storing again leave the texts and the picture settings as they were.
    void theEditShowsWhatTheDocumentHolds()
    {
        lw::Document doc = Base();
        doc.Header.DokTyp = lw::kDokTypLueckentext;
        doc.Header.DokUnterTyp = lw::kUnterTypLueckentext;
        doc.Header.Lueckentext = u"Text"_s;
        doc.Header.Fragentext = u"fremd"_s;
        doc.Header.LueckenTabelleZeilen = 0;
        doc.Header.Zellen[3][4].Groesse = 85;
        // LueckenTabelleZeilen is 0 in the document, yet the edit shows 5 rows, so ClozeEditFrom
        // replaces a row count of zero with 5.
        const lw::ClozeEdit edit = lw::ClozeEditFrom(doc);
        QCOMPARE(edit.text, u"Text"_s);
        // Wrong words only where the subtype has them.
        QCOMPARE(edit.wrongWords, QString());
        QCOMPARE(edit.rows, 5);
        QCOMPARE(edit.config[3][4].Groesse, 85);

        // Storing what was shown changes nothing in the texts.
        lw::Document again = doc;
        lw::CommitClozeEdit(again, edit);
        QCOMPARE(again.Header.Lueckentext, doc.Header.Lueckentext);
        QCOMPARE(again.Header.Zellen[3][4].Groesse, 85);
    }
};

QTEST_MAIN(TestClozeCommit)
#include "tst_clozecommit.moc"
