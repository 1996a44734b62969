// What the cluster, cross-assignment and crossword editors store on OK, the kinds of a
// cross-assignment row, and the shifting of the crossword grid.
#include "document/document.h"
#include "editors/crosswordedit.h"
#include "editors/tablecommit.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A new document of the given type with an 800 by 600 base picture and that type's default
// margins. Each editor test starts from it.
lw::Document Begun(qint32 dokTyp)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(QImage(800, 600, QImage::Format_RGB32));
    doc.Header.DokTyp = dokTyp;
    doc.Header.EinrueckRand = lw::DefaultMargins(dokTyp);
    return doc;
}

// A 4 by 4 red image for a picture cell. Its size is checked after the commit.
QImage Picture()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

class TestTableCommit : public QObject {
    Q_OBJECT

private slots:
    void newTablesStartWithQueryTexts()
    {
        lw::Document cluster = Begun(lw::kDokTypCluster);
        lw::PrepareNewCluster(cluster);
        lw::Document cross = Begun(lw::kDokTypUeberKreuz);
        lw::PrepareNewCrossAssignment(cross);
        // Every cell of both new tables starts as a query text.
        for (const lw::Document* doc : {&cluster, &cross})
            for (const auto& row : doc->Header.Zellen)
                for (const auto& cell : row)
                    QCOMPARE(cell.Art, lw::kZelleFrageText);
        QCOMPARE(cross.Header.ABAufgabe, u"Aufgabe: Verbinde die einander zugehörigen Elemente!"_s);
        // The cross-assignment gets its own task text and line colour 0. The cluster keeps the
        // standard task.
        QCOMPARE(cross.Header.LueckenTabelleLinieCol, 0);
        QCOMPARE(cluster.Header.ABAufgabe, lw::kStandardABAufgabe);
    }

    void clusterOkStoresTheShownCellsAndLaysOut()
    {
        lw::Document doc = Begun(lw::kDokTypCluster);
        doc.AddObject(lw::kTypFixeBeschriftung, 1, u"eigenes"_s, 0, 0.1, 0.1, 0.1, 0.1, -1);
        // An old card that the commit must replace with cards made from the cells.
        doc.AddObject(lw::kTypKorbText, 1, u"alt"_s, 0, 0.1, 0.1, 0.1, 0.1, 1);
        // The edit starts from the document's current settings, then the test changes what it
        // needs.
        lw::TableEdit edit = lw::TableEditFrom(doc);
        edit.rows = 2;
        edit.columns = 3;
        edit.lines = true;
        edit.lineColour = 0x123456;
        edit.textCol = 0x00AA00;
        edit.columnBackgrounds[2] = {0x0000FF, 70};
        edit.cells[0][0] = {u"Säugetiere"_s, lw::kZelleStatText, {}};
        edit.cells[0][1] = {u"Vögel"_s, lw::kZelleFrageText, {}};
        edit.cells[1][0] = {u"weg"_s, lw::kZelleFrageBild, {}}; // picture kind, no picture
        edit.cells[1][1] = {QString(), lw::kZelleFrageBild, Picture()};
        edit.cells[5][5] = {u"verborgen"_s, lw::kZelleStatText, {}}; // not shown
        edit.config[1][1].BildKenn = u"Adler"_s;
        edit.config[1][1].Groesse = 45;
        lw::CommitClusterEdit(doc, edit);

        const lw::HeaderDataTyp& h = doc.Header;
        QVERIFY(h.Geaendert);
        QCOMPARE(h.LueckenTabelleZeilen, 2);
        QCOMPARE(h.LueckenTabelleSpalten, 3);
        QCOMPARE(h.LueckenTabelleLinie, 1);
        QCOMPARE(h.LueckenTabelleLinieCol, 0x123456);
        QCOMPARE(h.TextCol, 0x00AA00);
        QCOMPARE(h.SpaltenHtgd[2].Deckkraft, 70);
        // A picture-kind cell without a picture is stored as an empty static text.
        QCOMPARE(h.Zellen[1][0].Art, lw::kZelleStatText);
        QCOMPARE(h.Zellen[1][0].Text, QString());
        QVERIFY(h.Zellen[1][1].Bild.size() == QSize(4, 4));
        QCOMPARE(h.Zellen[1][1].BildKenn, u"Adler"_s);
        // A cell outside the 2 by 3 cells shown is reset to an empty query text and not kept.
        QCOMPARE(h.Zellen[5][5].Text, QString());
        QCOMPARE(h.Zellen[5][5].Art, lw::kZelleFrageText);
        // The author's object stays; the cards are made anew from the cells.
        QCOMPARE(doc.Objektliste[0].Text, u"eigenes"_s);
        QStringList texts;
        for (int i = 1; i < doc.Objektliste.size(); ++i)
            texts << doc.Objektliste[i].Text;
        // After the kept object, the objects come from the cells in row order. Row 0 gives its two
        // texts, and the picture cell gives its identifier followed by "(Bildkennung)". The old
        // "alt" card and the emptied cell give none.
        QCOMPARE(texts, (QStringList{u"Säugetiere"_s, u"Vögel"_s, u"Adler (Bildkennung)"_s}));
        QCOMPARE(doc.Objektliste[3].Fsize, 39); // 45 at three baskets
    }

    // A stored column count other than 2 or 3 opens as 2, and the commit stores the count the edit
    // opened with.
    void crossOkForcesTwoOrThreeColumns_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("opened");
        QTest::newRow("4 opens with 2") << 4 << 2;
        QTest::newRow("3 stays") << 3 << 3;
        QTest::newRow("0 opens with 2") << 0 << 2;
    }
    void crossOkForcesTwoOrThreeColumns()
    {
        QFETCH(int, stored);
        QFETCH(int, opened);
        lw::Document doc = Begun(lw::kDokTypUeberKreuz);
        doc.Header.LueckenTabelleSpalten = stored;
        lw::TableEdit edit = lw::TableEditFrom(doc);
        QCOMPARE(edit.columns, opened);
        edit.rows = 1;
        for (int c = 0; c < 3; ++c)
            edit.cells[0][c] = {u"x"_s, lw::kZelleFrageText, {}};
        lw::CommitCrossEdit(doc, edit);
        QCOMPARE(doc.Header.LueckenTabelleSpalten, opened);
        // One row of three cells gives four objects with three columns, and two objects with two
        // columns.
        QCOMPARE(doc.Objektliste.size(), opened == 3 ? 4 : 2);
    }

    // Each row gives the kinds before, the changed cell's index, the column count and the kinds
    // expected after. The other cells take the changed cell's static or query nature but keep
    // their text or picture kind, and cells past the column count stay as they were.
    void aRowFollowsTheNatureOfTheChangedCell_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("after");
        using lw::kZelleFrageBild, lw::kZelleFrageText, lw::kZelleStatBild, lw::kZelleStatText;
        QTest::newRow("static picture turns the query text static")
            << QList<int>{kZelleStatBild, kZelleFrageText} << 0 << 2
            << QList<int>{kZelleStatBild, kZelleStatText};
        QTest::newRow("query text turns a static picture into a query picture")
            << QList<int>{kZelleStatBild, kZelleFrageText} << 1 << 2
            << QList<int>{kZelleFrageBild, kZelleFrageText};
        QTest::newRow("three columns all follow")
            << QList<int>{kZelleStatText, kZelleFrageBild, kZelleFrageText} << 0 << 3
            << QList<int>{kZelleStatText, kZelleStatBild, kZelleStatText};
        QTest::newRow("cells beyond the columns stay")
            << QList<int>{kZelleStatText, kZelleFrageText, kZelleFrageText} << 0 << 2
            << QList<int>{kZelleStatText, kZelleStatText, kZelleFrageText};
        QTest::newRow("same nature changes nothing")
            << QList<int>{kZelleFrageBild, kZelleFrageText} << 0 << 2
            << QList<int>{kZelleFrageBild, kZelleFrageText};
    }
    void aRowFollowsTheNatureOfTheChangedCell()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, changed);
        QFETCH(int, columns);
        QFETCH(QList<int>, after);
        std::array<qint32, lw::kZellenSpalten> kinds{};
        for (int i = 0; i < before.size(); ++i)
            kinds[std::size_t(i)] = before[i];
        // Indices past before's size hold zero and are not checked afterwards.
        lw::MakeRowConsistent(kinds, changed, columns);
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(kinds[std::size_t(i)], after[i]);
    }

    void crosswordOkStoresAndLaysOut()
    {
        lw::Document doc = Begun(lw::kDokTypKreuzwortraetsel);
        lw::CrosswordEdit edit = lw::CrosswordEditFrom(doc);
        // With the [column][row] indexing the shift test uses, the three cells run along row 4
        // from column 3. The first cell holds "#W1".
        edit.gitter[3][4] = u"#W1"_s;
        edit.gitter[4][4] = u"J"_s;
        edit.gitter[5][4] = u"A"_s;
        edit.across[0] = u"Zustimmung"_s;
        edit.feldschrift = 0x00FF00;
        edit.beschreibungTitel = 0x111111;
        lw::CommitCrosswordEdit(doc, edit);
        QVERIFY(doc.Header.Geaendert);
        QCOMPARE(doc.Header.BeschreibungW[0], u"Zustimmung"_s);
        QCOMPARE(doc.Header.BeschreibungTitelCol, 0x111111);
        QCOMPARE(doc.Objektliste.size(), 2);
        // Objektliste[1] takes the field text colour from the edit.
        QCOMPARE(doc.Objektliste[1].Farbe, 0x00FF00);
    }

    // The rows show that shifting loses an entry only when a filled cell lies on the edge it moves
    // toward. Column 29 is treated as the last column.
    void shiftingMovesEveryCellAndAsksAtTheEdge_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("loses");
        QTest::newRow("left from column 0") << int(lw::GridShift::Left) << 0 << 5 << true;
        QTest::newRow("left from column 1") << int(lw::GridShift::Left) << 1 << 5 << false;
        QTest::newRow("right from the last column") << int(lw::GridShift::Right) << 29 << 5 << true;
        QTest::newRow("up from row 0") << int(lw::GridShift::Up) << 7 << 0 << true;
        QTest::newRow("down from row 3") << int(lw::GridShift::Down) << 7 << 3 << false;
    }
    void shiftingMovesEveryCellAndAsksAtTheEdge()
    {
        QFETCH(int, shift);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, loses);
        const auto how = lw::GridShift(shift);
        // A default grid is empty, so the single "Q" is the only entry.
        lw::GitterTabelle g;
        g[std::size_t(column)][std::size_t(row)] = u"Q"_s;
        // ShiftLosesEntries is asked before the grid moves, and its answer must match what the
        // shift then does.
        QCOMPARE(lw::ShiftLosesEntries(g, how), loses);
        lw::ShiftGrid(g, how);
        // The expected new place is one column or row in the shift's direction; Up lowers the row
        // index and Down raises it.
        const int c = column + (how == lw::GridShift::Left ? -1 : how == lw::GridShift::Right ? 1 : 0);
        const int r = row + (how == lw::GridShift::Up ? -1 : how == lw::GridShift::Down ? 1 : 0);
        int filled = 0;
        for (const auto& col : g)
            for (const QString& cell : col)
                filled += !cell.isEmpty();
        // A shift over the edge drops the entry; it does not wrap it round to the other side.
        QCOMPARE(filled, loses ? 0 : 1);
        if (!loses)
            QCOMPARE(g[std::size_t(c)][std::size_t(r)], u"Q"_s);
    }
};

QTEST_MAIN(TestTableCommit)
#include "tst_tablecommit.moc"
