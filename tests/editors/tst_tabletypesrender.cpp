// lwdtool render shows cluster exercises, cross-assignments and crosswords as the
// learning view does: baskets with their cards, paired elements with their connectors,
// the letter grid with its markers and clues.
#include "goldenrender.h"

#include "document/document.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Builds an empty document of the given type on an 870×609 base picture filled with a single
// colour, with that type's default margins.
lw::Document Begun(qint32 dokTyp)
{
    lw::Document doc;
    doc.NewDocument();
    QImage base(870, 609, QImage::Format_RGB32);
    base.fill(QColor(0xF4, 0xF0, 0xE0));
    doc.SetBasisbild(base);
    doc.Header.DokTyp = dokTyp;
    doc.Header.EinrueckRand = lw::DefaultMargins(dokTyp);
    return doc;
}

// A 60×40 picture filled with one colour, used wherever a cell needs a picture.
QImage Picture()
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

// Three columns, each with a static heading in row 0, a question text in row 1 and a question
// picture in row 2 whose BildKenn is the text of row 1 in the same column.
lw::Document Cluster()
{
    lw::Document doc = Begun(lw::kDokTypCluster);
    doc.Header.LueckenTabelleZeilen = 3;
    doc.Header.LueckenTabelleSpalten = 3;
    doc.Header.LueckenTabelleLinie = 1;
    doc.Header.LueckenTabelleLinieCol = 0x404040;
    // A reference, so the writes below land in the document's own cells.
    auto& z = doc.Header.Zellen;
    const QStringList heads{u"Säugetiere"_s, u"Vögel"_s, u"Fische"_s};
    const QStringList cards{u"Hund"_s, u"Amsel"_s, u"Hecht"_s};
    for (int c = 0; c < 3; ++c) {
        z[0][c].Text = heads[c];
        z[0][c].Art = lw::kZelleStatText;
        z[1][c].Text = cards[c];
        z[1][c].Art = lw::kZelleFrageText;
        z[2][c].Art = lw::kZelleFrageBild;
        z[2][c].Bild = Picture();
        z[2][c].BildKenn = cards[c];
    }
    return doc;
}

lw::Document CrossAssignment()
{
    lw::Document doc = Begun(lw::kDokTypUeberKreuz);
    doc.Header.LueckenTabelleZeilen = 3;
    doc.Header.LueckenTabelleSpalten = 3;
    doc.Header.LueckenTabelleLinieCol = 0;
    const QStringList rows[] = {{u"Deutsch"_s, u"Bild"_s, u"Englisch"_s},
                                {u"Hund"_s, QString(), u"dog"_s},
                                {u"Katze"_s, u"Miau"_s, u"cat"_s}};
    // Every cell gets a kind here, so the picture cell has to be set after the loop or it would
    // turn back into text.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            lw::lueckentabellearrtyp& cell = doc.Header.Zellen[r][c];
            cell.Text = rows[r][c];
            cell.Art = r == 0 ? lw::kZelleStatText : lw::kZelleFrageText;
        }
    }
    doc.Header.Zellen[1][1].Art = lw::kZelleFrageBild;
    doc.Header.Zellen[1][1].Bild = Picture();
    return doc;
}

// Two words sharing their first letter: HAUS runs along the first index from 1 to 4 at second
// index 1, HUND along the second index at first index 1, with a marker cell before each word.
lw::Document Crossword()
{
    lw::Document doc = Begun(lw::kDokTypKreuzwortraetsel);
    auto& g = doc.Header.Gitter;
    g[0][1] = u"#W1"_s;
    const QString haus = u"HAUS"_s;
    for (int i = 0; i < 4; ++i)
        g[std::size_t(1 + i)][1] = haus.at(i);
    g[1][0] = u"#S2"_s;
    const QString hund = u"HUND"_s;
    // Starts at 1 because the shared H at [1][1] was already written by HAUS.
    for (int i = 1; i < 4; ++i)
        g[1][std::size_t(1 + i)] = hund.at(i);
    // Clue slots 0 and 1 stand beside the markers numbered 1 and 2.
    doc.Header.BeschreibungW[0] = u"Darin wohnt man"_s;
    doc.Header.BeschreibungS[1] = u"Bellt gern"_s;
    return doc;
}

} // namespace

class TestTableTypesRender : public QObject {
    Q_OBJECT

private slots:
    void matchesTheGoldenPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dokTyp");
        QTest::newRow("cluster") << u"cluster"_s << lw::kDokTypCluster;
        QTest::newRow("cross-assignment") << u"crossassignment"_s << lw::kDokTypUeberKreuz;
        QTest::newRow("crossword") << u"crossword"_s << lw::kDokTypKreuzwortraetsel;
    }
    void matchesTheGoldenPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, dokTyp);
        // Any type other than cluster or cross-assignment gets the crossword.
        lw::Document doc = dokTyp == lw::kDokTypCluster     ? Cluster()
                           : dokTyp == lw::kDokTypUeberKreuz ? CrossAssignment()
                                                             : Crossword();
        // Compares the render with the golden picture of that name, rendering with "--uncover".
        lwtest::CompareWithGolden(doc, name, {u"--uncover"_s});
    }
};

QTEST_MAIN(TestTableTypesRender)
#include "tst_tabletypesrender.moc"
