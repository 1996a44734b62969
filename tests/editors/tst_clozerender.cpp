// lwdtool render shows cloze documents as the learning view does: the running text
// with its gaps covered, and a table with its cells and grid lines.
#include "document/document.h"
#include "document/documentwriter.h"
#include "support/imagecompare.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Text antialiasing may differ a little between machines; a line of text that moved by
// a pixel changes far more pixels than this.
constexpr int kTolerance = 48;
constexpr int kStrayPixels = 60;

QImage Base()
{
    QImage base(870, 609, QImage::Format_RGB32);
    base.fill(QColor(0xF4, 0xF0, 0xE0));
    return base;
}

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
        QTemporaryDir dir;
        const QString file = dir.filePath(name + u".lwd"_s);
        const QString out = dir.filePath(name + u".png"_s);
        lwtest::RecordingMessages messages;
        lw::Document doc = table ? Table() : RunningCloze();
        QVERIFY(lw::WriteDocument(doc, file, messages));
        const lwtest::Run run = lwtest::runProgram(
            QStringLiteral(LWDTOOL_PATH),
            {u"render"_s, file, u"--out"_s, out, u"--width"_s, u"640"_s, u"--height"_s,
             u"448"_s});
        QCOMPARE(run.exitCode, 0);
        const QImage actual(out);
        QVERIFY(!actual.isNull());

        // LERNWERK_WRITE_GOLDEN=folder writes the pictures for a look before they replace
        // the stored ones.
        const QString writeTo = qEnvironmentVariable("LERNWERK_WRITE_GOLDEN");
        if (!writeTo.isEmpty()) {
            QDir().mkpath(writeTo);
            QVERIFY(actual.save(writeTo + u'/' + name + u".png"_s));
        }
        const QImage golden(QStringLiteral(LERNWERK_GOLDEN_DIR "/") + name + u".png"_s);
        QVERIFY(!golden.isNull());
        QCOMPARE(actual.size(), golden.size());
        const int differing = lwtest::differingPixels(actual, golden, kTolerance);
        QVERIFY2(differing <= kStrayPixels,
                 qPrintable(u"%1 pixels differ by more than %2"_s.arg(differing).arg(kTolerance)));
    }
};

QTEST_MAIN(TestClozeRender)
#include "tst_clozerender.moc"
