// The print placement dialog in both of its roles, and the picture or page printed into
// a PDF file at the placement: margins from the paper edge, size, copies, orientation.

#include "../common/modalscript.h"
#include "common/ui/tnumeditq.h"
#include "common/ui/tnumeditz.h"
#include "pdfplacement.h"
#include "support/runprogram.h"
#include "worksheet/print/pageprinting.h"
#include "worksheet/print/printplacementdialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using lw::PrintPlacement;
using lw::PrintPlacementDialog;

// Registers PrintPlacement as a metatype so it can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(lw::PrintPlacement)

namespace {

// At the renderer's 0.1 mm a pixel this allows 3 pixels of difference.
constexpr double kTolerance = 0.3; // mm

lw::TNumEditQ* edit(QWidget& dialog, const QString& name)
{
    return dialog.findChild<lw::TNumEditQ*>(name);
}

// Types a value into a field as the user does, so that the coupled field follows.
void type(QWidget& dialog, const QString& name, const QString& text)
{
    lw::TNumEditQ* field = edit(dialog, name);
    QVERIFY2(field, qPrintable(name));
    // Selecting first makes the typed text replace the value instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, text);
}

void printInto(const QString& pdf)
{
    // The functions under test print through ProgramPrinter, so setting its output here sends
    // their page into pdf.
    QPrinter& printer = lw::ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

void compareMm(double actual, double expected, const char* what)
{
    QVERIFY2(qAbs(actual - expected) <= kTolerance,
             qPrintable(u"%1: %2 mm, expected %3 mm"_s.arg(QLatin1StringView(what)).arg(actual).arg(expected)));
}

void compareArea(const QRectF& area, const QRectF& expected)
{
    compareMm(area.left(), expected.left(), "left");
    compareMm(area.top(), expected.top(), "top");
    compareMm(area.width(), expected.width(), "width");
    compareMm(area.height(), expected.height(), "height");
}

QImage redPicture(QSize size)
{
    // One solid colour, so every pixel drawn at the target counts in the red scan.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

} // namespace

class TestPrintPlacement : public QObject {
    Q_OBJECT

private slots:
    void landscapeTurnsAndReturnsThePlacement_data();
    void landscapeTurnsAndReturnsThePlacement();
    void dialogsShowTheirDefaults_data();
    void dialogsShowTheirDefaults();
    void aspectCouplesWidthAndHeight();
    void copiesStayWithinRange_data();
    void copiesStayWithinRange();
    void printerLineWithoutPrinter();
    void pictureLandsAtThePlacement_data();
    void pictureLandsAtThePlacement();
    void viewSelectionPrintsAtHalfTheWidth();
    void landscapeWorksheetPrintsTurnedAndKeepsPortraitValues();
    void cancelPrintsNothing();
};

void TestPrintPlacement::landscapeTurnsAndReturnsThePlacement_data()
{
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<double>("shownHeight");
    // With the aspect kept, the shown height stays at 26.8 and the dialog's fitting sets it later;
    // left free, it takes the stored width of 16.5.
    QTest::newRow("aspect kept: the height is left for the fitting") << true << 26.8;
    QTest::newRow("free: the height takes the width") << false << 16.5;
}

void TestPrintPlacement::landscapeTurnsAndReturnsThePlacement()
{
    QFETCH(bool, keepAspect);
    QFETCH(double, shownHeight);
    PrintPlacement stored = lw::WorksheetPrintDefaults();
    stored.keepAspect = keepAspect;
    const PrintPlacement shown = lw::ShownForLandscape(stored);
    // Shown values are the stored ones swapped: stored top becomes shown left, stored left becomes
    // shown top, and stored height becomes shown width.
    QCOMPARE(shown.left, 1.4);
    QCOMPARE(shown.top, 2.2);
    QCOMPARE(shown.width, 26.8);
    QCOMPARE(shown.height, shownHeight);
    // The round trip holds only when free, since with the aspect kept the shown height is not the
    // stored width.
    if (!keepAspect)
        QCOMPARE(lw::StoredFromLandscape(shown), stored);
}

void TestPrintPlacement::dialogsShowTheirDefaults_data()
{
    QTest::addColumn<bool>("worksheet");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<PrintPlacement>("defaults");
    QTest::newRow("view") << false << u"Ansicht drucken"_s << u"TDruckForm"_s << lw::ViewPrintDefaults();
    QTest::newRow("worksheet") << true << u"Arbeitsblatt drucken"_s << u"TArbblattDruckForm"_s
                               << lw::WorksheetPrintDefaults();
}

void TestPrintPlacement::dialogsShowTheirDefaults()
{
    QFETCH(bool, worksheet);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(PrintPlacement, defaults);
    QPrinter printer;
    PrintPlacementDialog dialog(worksheet ? PrintPlacementDialog::Kind::Worksheet
                                          : PrintPlacementDialog::Kind::View,
                                printer);
    // the aspect of the default size itself: the fitting changes nothing
    dialog.Prepare(defaults, defaults.width / defaults.height, false);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.objectName(), name);
    QCOMPARE(dialog.Placement(), defaults);
    QVERIFY(dialog.findChild<QCheckBox*>(u"SeitRatio"_s)->isChecked());
    QCOMPARE(dialog.findChild<QCheckBox*>(u"SeitRatio"_s)->text(), u"Korrektes &Seitenverhältnis"_s);
    for (const QString& button : {u"DruckenBtn"_s, u"AbbrechenBtn"_s, u"EinrichtenBtn"_s})
        QVERIFY2(dialog.findChild<QPushButton*>(button), qPrintable(button));
    auto* orientation = dialog.findChild<QLabel*>(u"OrientLab"_s);
    // Only the worksheet dialog has the orientation label.
    QCOMPARE(orientation != nullptr, worksheet);
    if (orientation) {
        QCOMPARE(orientation->text(), u"Ausdruck erfolgt im Hochformat"_s);
        // The last argument marks a turned page, so the aspect is given inverted and the label
        // must switch to landscape.
        dialog.Prepare(lw::ShownForLandscape(defaults), defaults.height / defaults.width, true);
        QCOMPARE(orientation->text(), u"Ausdruck erfolgt im Querformat"_s);
    }
}

void TestPrintPlacement::aspectCouplesWidthAndHeight()
{
    QPrinter printer;
    PrintPlacementDialog dialog(PrintPlacementDialog::Kind::View, printer);
    dialog.show();
    // a selection of 300 x 150 pixels: 17,0 cm wide gives 8,5 cm high at once
    dialog.Prepare(lw::ViewPrintDefaults(), 300.0 / 150.0);
    QCOMPARE(dialog.Placement().width, 17.0);
    QCOMPARE(dialog.Placement().height, 8.5);
    // With the aspect at 2, a width of 10 cm gives a height of 5 cm, and then a height of 4 cm
    // gives a width of 8 cm.
    type(dialog, u"BreiteEdit"_s, u"10"_s);
    QCOMPARE(dialog.Placement().height, 5.0);
    type(dialog, u"HoeheEdit"_s, u"4"_s);
    QCOMPARE(dialog.Placement().width, 8.0);
    // unticked, the fields are free
    auto* ratio = dialog.findChild<QCheckBox*>(u"SeitRatio"_s);
    ratio->setChecked(false);
    type(dialog, u"BreiteEdit"_s, u"12"_s);
    // Unticked, the height stays at 4.0 while the width becomes 12.
    QCOMPARE(dialog.Placement().height, 4.0);
    // ticking again fits the height to the width
    ratio->setChecked(true);
    // Ticked again, 12 cm wide at aspect 2 gives 6 cm high.
    QCOMPARE(dialog.Placement().height, 6.0);
}

void TestPrintPlacement::copiesStayWithinRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("copies");
    // 0 is raised to 1, and 999 is the largest count. The field takes no more than three digits,
    // so typing 12345 stops at 123.
    QTest::newRow("none") << u"0"_s << 1;
    QTest::newRow("some") << u"25"_s << 25;
    QTest::newRow("most") << u"999"_s << 999;
    QTest::newRow("typed on past three digits") << u"12345"_s << 123;
}

void TestPrintPlacement::copiesStayWithinRange()
{
    QFETCH(QString, typed);
    QFETCH(int, copies);
    QPrinter printer;
    PrintPlacementDialog dialog(PrintPlacementDialog::Kind::View, printer);
    dialog.Prepare(lw::ViewPrintDefaults(), 1.0);
    auto* field = dialog.findChild<lw::TNumEditZ*>(u"KopienEdit"_s);
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, typed);
    QCOMPARE(dialog.Placement().copies, copies);
}

void TestPrintPlacement::printerLineWithoutPrinter()
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A PDF output has no printer name, so the placeholder text is shown.
    QCOMPARE(lw::PrinterLine(printer), u"- Kein Drucker -"_s);
}

void TestPrintPlacement::pictureLandsAtThePlacement_data()
{
    QTest::addColumn<PrintPlacement>("placement");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("view defaults") << lw::ViewPrintDefaults() << false;
    QTest::newRow("worksheet defaults") << lw::WorksheetPrintDefaults() << false;
    QTest::newRow("small, far in") << PrintPlacement{5.5, 12.3, 4.0, 3.0, false, 1} << false;
    // These are the values shown for a landscape page, as the landscape test of ShownForLandscape
    // gives them.
    QTest::newRow("landscape paper") << PrintPlacement{1.4, 2.2, 26.8, 16.5, false, 1} << true;
}

void TestPrintPlacement::pictureLandsAtThePlacement()
{
    QFETCH(PrintPlacement, placement);
    QFETCH(bool, landscape);
    if (!lwtest::HavePdfRenderer())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"druck.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QImage picture = redPicture({40, 30});
    // drawImage stretches the 40 × 30 image over the whole target, so the red area is the target
    // whatever the image size.
    QVERIFY(lw::PrintPlaced(printer, placement, landscape,
                            [&picture](QPainter& p, const QRectF& target) { p.drawImage(target, picture); }));
    QString error;
    const lwtest::PdfPlacement seen = lwtest::RedAreaOfPdf(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The landscape flag must turn the paper itself, not only the picture on it.
    QCOMPARE(seen.paper.width() > seen.paper.height(), landscape);
    // Placement values are in centimetres and the scan gives millimetres, hence × 10: a left
    // margin of 2.0 cm must show as 20 mm.
    compareArea(seen.red, QRectF(placement.left * 10, placement.top * 10, placement.width * 10,
                                 placement.height * 10));
}

void TestPrintPlacement::viewSelectionPrintsAtHalfTheWidth()
{
    if (!lwtest::HavePdfRenderer())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"ansicht.pdf"_s);
    printInto(pdf);
    PrintPlacement stored = lw::ViewPrintDefaults();
    stored.copies = 2;
    // The step runs on the dialog that PrintViewPicture opens, and played counts how many steps
    // ran.
    lwtest::ModalScript<PrintPlacementDialog> script({[](PrintPlacementDialog& dialog) {
        // 17 cm wide at the 300 × 150 aspect of the picture gives 8.5 cm high.
        QCOMPARE(dialog.Placement().height, 8.5);
        dialog.findChild<QPushButton*>(u"DruckenBtn"_s)->click();
    }});
    QVERIFY(lw::PrintViewPicture(nullptr, redPicture({300, 150}), stored));
    QCOMPARE(script.played, 1);
    // The copy count from stored must reach the shared printer.
    QCOMPARE(lw::ProgramPrinter().copyCount(), 2);
    QString error;
    const lwtest::PdfPlacement seen = lwtest::RedAreaOfPdf(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Margins of 2 cm and a size of 17 × 8.5 cm, in millimetres.
    compareArea(seen.red, QRectF(20, 20, 170, 85));
    // the values stay for the next print
    QCOMPARE(stored.height, 8.5);
}

void TestPrintPlacement::landscapeWorksheetPrintsTurnedAndKeepsPortraitValues()
{
    if (!lwtest::HavePdfRenderer())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"blatt.pdf"_s);
    printInto(pdf);
    // a landscape page: sheet 1625 x 1000, red all over
    QPicture recording;
    {
        QPainter p(&recording);
        p.fillRect(QRectF(0, 0, 1625, 1000), Qt::red);
    }
    const lw::MetafilePage page{&recording, QSizeF(1625, 1000), QSize(1626, 1000)};
    PrintPlacement stored = lw::WorksheetPrintDefaults();
    // Left free, typing a width changes nothing else in the dialog.
    stored.keepAspect = false;
    lwtest::ModalScript<PrintPlacementDialog> script({[](PrintPlacementDialog& dialog) {
        QCOMPARE(dialog.findChild<QLabel*>(u"OrientLab"_s)->text(), u"Ausdruck erfolgt im Querformat"_s);
        QCOMPARE(dialog.Placement(), (PrintPlacement{1.4, 2.2, 26.8, 16.5, false, 1}));
        type(dialog, u"BreiteEdit"_s, u"25"_s);
        dialog.findChild<QPushButton*>(u"DruckenBtn"_s)->click();
    }});
    QVERIFY(lw::PrintWorksheetPage(nullptr, page, true, stored));
    QCOMPARE(script.played, 1);
    // Stored back in portrait order: the typed width of 25 becomes the stored height, and left and
    // top swap back.
    QCOMPARE(stored, (PrintPlacement{2.2, 1.4, 16.5, 25.0, false, 1}));
    QString error;
    const lwtest::PdfPlacement seen = lwtest::RedAreaOfPdf(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(seen.paper.width() > seen.paper.height());
    // On the turned paper the shown values apply: 1.4 cm left, 2.2 cm top and 25 × 16.5 cm, in
    // millimetres.
    compareArea(seen.red, QRectF(14, 22, 250, 165));
}

void TestPrintPlacement::cancelPrintsNothing()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"nichts.pdf"_s);
    printInto(pdf);
    PrintPlacement stored = lw::ViewPrintDefaults();
    lwtest::ModalScript<PrintPlacementDialog> script({[](PrintPlacementDialog& dialog) {
        type(dialog, u"LiRandEdit"_s, u"3"_s);
        dialog.findChild<QPushButton*>(u"AbbrechenBtn"_s)->click();
    }});
    // Cancelling returns false and must not create the output file at all.
    QVERIFY(!lw::PrintViewPicture(nullptr, redPicture({100, 100}), stored));
    QCOMPARE(script.played, 1);
    QVERIFY(!QFileInfo::exists(pdf));
    // what was typed stays, as in a dialog that lives as long as the program
    QCOMPARE(stored.left, 3.0);
}

QTEST_MAIN(TestPrintPlacement)
#include "tst_printplacement.moc"
