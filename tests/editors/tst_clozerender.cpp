// lwdtool render shows cloze documents as the learning view does: the running text
// with its gaps covered, and a table with its cells and grid lines.
#include "goldenrender.h"

#include "document/document.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A flat base colour, so only the laid-out text, gaps, cells and lines differ from the golden
// picture.
QImage Base()
{
    QImage base(870, 609, QImage::Format_RGB32);
    base.fill(QColor(0xF4, 0xF0, 0xE0));
    return base;
}

// Uses the default cloze margins rather than fixed ones, so the golden pictures follow those
// defaults.
lw::Document Cloze(qint32 subtype)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(Base());
    doc.Header.DokTyp = lw::kDokTypLueckentext;
    doc.Header.DokUnterTyp = subtype;
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypLueckentext);
    return doc;
}

// Covers alternatives, a gap inside a word, a bold tag, an empty line and one wrong word.
lw::Document RunningCloze()
{
    lw::Document doc = Cloze(lw::kUnterTypLueckentextFalschwoerter);
    doc.Header.Lueckentext =
        u"Die Sonne geht im <<Osten>> auf. Am Abend geht sie im <<Westen|westen>> unter.\r\n"
        "Ein Haus<<t\u00fcr>>schloss und <B>fette</B> W\u00f6rter.\r\n\r\n"
        "Mittags steht sie im <<S\u00fcden>>."_s;
    doc.Header.Fragentext = u"Norden"_s;
    return doc;
}

// A 2 × 3 grid with gap text, a query text, a fixed picture, a query picture and plain text, with
// grey grid lines on.
lw::Document Table()
{
    lw::Document doc = Cloze(lw::kUnterTypTabellarisch);
    doc.Header.LueckenTabelleZeilen = 2;
    doc.Header.LueckenTabelleSpalten = 3;
    doc.Header.LueckenTabelleLinie = 1;
    doc.Header.LueckenTabelleLinieCol = 0x808080;
    auto& z = doc.Header.Zellen;
    z[0][0].Text = u"Der <<Hund>> bellt."_s;
    z[0][1].Art = lw::kZelleAbfrageText;
    z[0][1].Text = u"Katze"_s;
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    z[0][2].Art = lw::kZelleFixesBild;
    z[0][2].Bild = picture;
    z[1][0].Text = u"Die <<Maus>>"_s;
    z[1][1].Art = lw::kZelleAbfrageBild;
    z[1][1].Bild = picture;
    z[1][2].Text = u"Ende"_s;
    return doc;
}

} // namespace

class TestClozeRender : public QObject {
    Q_OBJECT

private slots:
    void matchesTheGoldenPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("table");
        QTest::newRow("running text") << u"cloze_text"_s << false;
        QTest::newRow("table") << u"cloze_table"_s << true;
    }
    void matchesTheGoldenPicture()
    {
        QFETCH(QString, name);
        QFETCH(bool, table);
        lw::Document doc = table ? Table() : RunningCloze();
        // The name selects which golden picture the rendered document is compared with.
        lwtest::CompareWithGolden(doc, name);
    }
};

QTEST_MAIN(TestClozeRender)
#include "tst_clozerender.moc"
