// The properties dialog's fields: what it shows for a Document and what its OK writes
// back, in which order and with which consequences for the view.
#include "document/document.h"
#include "document/documentproperties.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDocumentProperties : public QObject {
    Q_OBJECT

private slots:
    // Every test runs under a German default locale, which is why the logo size text is written
    // and expected with a decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Rows map a stored target point size to the index of its list entry: 100 is entry 0, 30 is
    // entry 7, and 0 (the row named unsichtbar) is entry 10.
    void targetPointSizeAsListEntry_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("index");
        QTest::newRow("100%") << 100 << 0;
        QTest::newRow("30%") << 30 << 7;
        QTest::newRow("unsichtbar") << 0 << 10;
        // A size that is not a multiple of ten, as a file may hold, lands on the same entry as 30
        // instead of getting one of its own.
        QTest::newRow("odd size from a file") << 35 << 7;
    }

    void targetPointSizeAsListEntry()
    {
        QFETCH(int, size);
        QFETCH(int, index);
        QCOMPARE(lw::ZielpunktIndexOf(size), index);
        // The way back from index to size is checked only for multiples of ten, because index 7
        // yields 30 and cannot restore 35.
        if (size % 10 == 0)
            QCOMPARE(lw::ZielpunktgroesseOf(index), size);
    }

    void logoSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("part");
        // LogoGroesseOf turns a percent text into a fraction of one, so "12,5" gives 0.125; the
        // point is accepted as well as the comma.
        QTest::newRow("decimal comma") << u"12,5"_s << 0.125;
        QTest::newRow("decimal point") << u"12.5"_s << 0.125;
        // Surrounding blanks are ignored, while text that is no number and a null string both give
        // 0.
        QTest::newRow("blanks") << u" 20 "_s << 0.2;
        QTest::newRow("no number") << u"abc"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }

    void logoSize()
    {
        QFETCH(QString, text);
        QFETCH(double, part);
        QCOMPARE(lw::LogoGroesseOf(text), part);
        // Shown with one decimal and the German comma.
        QCOMPARE(lw::LogoGroesseText(0.2), u"20,0"_s);
    }

    // Pressing OK with the fields exactly as PropertiesOf filled them still marks the document
    // changed, but asks the view neither to redraw nor to renumber.
    void okWithoutChangesStillMarksTheDocument()
    {
        lw::Document doc;
        doc.NewDocument();
        doc.Header.Titel = u"Bäume"_s;
        // The properties come straight from the header, so nothing differs when they are applied
        // back.
        const lw::PropertiesApplied applied =
            lw::ApplyProperties(doc, lw::PropertiesOf(doc.Header), true);
        QVERIFY(doc.Header.Geaendert);
        QVERIFY(!applied.redraw);
        QVERIFY(!applied.renumber);
        QCOMPARE(doc.Header.Titel, u"Bäume"_s);
        // The new document's logo size of 0.2 comes back unchanged after its trip through the
        // properties.
        QCOMPARE(doc.Header.LogoGroesse, 0.2);
    }

    // The follow-up the view needs depends on what changed: the numbering style calls for a
    // redraw, while the order calls for renumbering only when the fields are numbered in order.
    void whatTheViewMustFollow_data()
    {
        QTest::addColumn<bool>("numArt");
        QTest::addColumn<bool>("geordnet");
        QTest::addColumn<bool>("ordered"); // the fields are numbered in order
        QTest::addColumn<bool>("redraw");
        QTest::addColumn<bool>("renumber");
        QTest::newRow("numbering style") << true << false << true << true << false;
        QTest::newRow("order, numbered in order") << false << true << true << false << true;
        // Changing the order while the fields are numbered shuffled asks for neither redraw nor
        // renumbering.
        QTest::newRow("order, numbered shuffled") << false << true << false << false << false;
        QTest::newRow("both") << true << true << true << true << true;
    }

    void whatTheViewMustFollow()
    {
        QFETCH(bool, numArt);
        QFETCH(bool, geordnet);
        QFETCH(bool, ordered);
        QFETCH(bool, redraw);
        QFETCH(bool, renumber);
        lw::Document doc;
        doc.NewDocument();
        lw::DocumentProperties p = lw::PropertiesOf(doc.Header);
        if (numArt)
            p.NumArt = 1;
        if (geordnet)
            p.GeordnetArt = 1;
        // The third argument tells ApplyProperties whether the fields are numbered in order; the
        // header takes the new values either way, as the last two checks show.
        const lw::PropertiesApplied applied = lw::ApplyProperties(doc, p, ordered);
        QCOMPARE(applied.redraw, redraw);
        QCOMPARE(applied.renumber, renumber);
        QCOMPARE(doc.Header.NumArt, numArt ? 1 : 0);
        QCOMPARE(doc.Header.Anordnung.GeordnetArt, geordnet ? 1 : 0);
    }

    // Every field the dialog edits reaches the header on OK, with the list index and the logo size
    // text converted back to their stored forms.
    void fieldsAndPasswordAreTakenOver()
    {
        lw::Document doc;
        doc.NewDocument();
        doc.Header.BilderPasswort = u"alt"_s;
        doc.Header.PasswortGeprueft = true;
        lw::DocumentProperties p = lw::PropertiesOf(doc.Header);
        // The new document's target point size shows as list index 0.
        QCOMPARE(p.ZielpunktIndex, 0);
        p.Titel = u"Titel"_s;
        p.Autor = u"Autorin"_s;
        p.Bemerkung = u"Zeile 1\r\nZeile 2"_s;
        // Index 10, the last list entry, is written back as target point size 0.
        p.ZielpunktIndex = 10;
        // A pending password replaces BilderPasswort and resets PasswortGeprueft to false.
        p.PendingPasswort = u"neu"_s;
        QImage logo(3, 2, QImage::Format_ARGB32);
        logo.fill(qRgba(10, 20, 30, 40));
        p.Logo = logo;
        // The text 35,5 percent becomes the fraction 0.355.
        p.LogoGroesseText = u"35,5"_s;
        p.LogoAusricht = 0;
        p.Fusszeile = u"Schule am See"_s;
        p.FusszeileAusricht = 1;
        lw::ApplyProperties(doc, p, true);
        const lw::HeaderDataTyp& h = doc.Header;
        QCOMPARE(h.Titel, u"Titel"_s);
        QCOMPARE(h.Autor, u"Autorin"_s);
        QCOMPARE(h.Bemerkung, u"Zeile 1\r\nZeile 2"_s);
        QCOMPARE(h.Zielpunktgroesse, 0);
        QCOMPARE(h.BilderPasswort, u"neu"_s);
        QVERIFY(!h.PasswortGeprueft);
        // The logo keeps its pixels exactly, alpha and all.
        QCOMPARE(h.LogoBild, logo);
        QCOMPARE(h.LogoBild.pixel(2, 1), qRgba(10, 20, 30, 40));
        QCOMPARE(h.LogoGroesse, 0.355);
        QCOMPARE(h.LogoAusricht, 0);
        QCOMPARE(h.Fusszeile, u"Schule am See"_s);
        QCOMPARE(h.FusszeileAusricht, 1);
    }

    // TitleWithType appends " - " and the type name even to an empty title, and it does not check
    // for a type already there, so applying it twice gives the type twice.
    void typeAppendedToTheTitle()
    {
        const QString type = lw::TypeName(lw::kDokTypEinzelfragen, 0);
        QCOMPARE(lw::TitleWithType(QString(), type), u" - "_s + type);
        QCOMPARE(lw::TitleWithType(lw::TitleWithType(u"A"_s, type), type),
                 u"A - "_s + type + u" - "_s + type);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestDocumentProperties)
#include "tst_documentproperties.moc"
