// The blackboard in the real main window: sheets from the menu, mouse drags with every
// pen, the highlighter, the eraser, a stamp, a text, the area tool, undo and panning,
// the chronicle menu and the on-screen keyboard button.
#include "board/ui/boardcommands.h"
#include "common/linkfields.h"
#include "common/ui/thoverpanel.h"
#include "common/ui/tverknuepfungenform.h"
#include "mainstatefixture.h"
#include "mousemainwindow.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"
#include "support/whenmodal.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

const QRgb kRot = qRgb(255, 0, 0);
const QRgb kGrau = qRgb(184, 184, 184);

// Adds pixel counting to the mouse-driven main window.
struct BoardWindow : lwtest::MouseMainWindow {
    // Counts the pixels in area, edges included, whose colour in the current view image differs
    // from before. before must be a copy taken earlier, because picture() returns a reference to
    // the live image. area must lie inside both images.
    int changedPixels(const QImage& before, QRect area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                n += picture().pixel(x, y) != before.pixel(x, y);
        }
        return n;
    }
};

} // namespace

class TestBoardWindow : public QObject {
    Q_OBJECT

private slots:
    // Keeps the application running when a test's window closes, so later tests can open their own
    // windows.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void ruledSheetFromTheMenu();
    void everyPenDrawsWithRealDrags();
    void highlighterToolChangeAndEraser();
    void stampTextAndArea();
    void undoAfterPanningDoesNothing();
    void drawingToolsRefuseWhileTheObjectEditorIsOpen();
    void chronicleMenuNewestFirst();
    void chronicleMenuShowsThumbnailsAtTheirSize();
    void pictureButtonsShowTheChoiceWhole();
    void freeSheetColourDialogOpensWhole();
    void keyboardButton();
};

void TestBoardWindow::ruledSheetFromTheMenu()
{
    BoardWindow w;
    QVERIFY(w.open());
    w.trigger(u"Linienweit1"_s);
    const lw::Document& doc = w.form->state().document();
    QCOMPARE(doc.Header.Titel, u"Neuer Tafelanschrieb"_s);
    QVERIFY(!doc.Header.Geaendert);
    QCOMPARE(w.form->titleLabel()->text().trimmed(), u"Neuer Tafelanschrieb"_s);
    // The sheet fills the picture area; ten grey lines, the last on the bottom row.
    const QImage& base = doc.Basisbild;
    QCOMPARE(base.size(), w.view()->size());
    // Integer division gives the line spacing: for a 600-pixel-high view d = 60, so lines lie on
    // rows 59, 119, …, 599, and row 60 is white.
    const int d = base.height() / 10;
    QCOMPARE(base.pixel(50, d - 1), kGrau);
    QCOMPARE(base.pixel(50, 10 * d - 1), kGrau);
    QCOMPARE(base.pixel(50, d), qRgb(255, 255, 255));
    // The view shows the untouched sheet, so its pixel matches the base image.
    QCOMPARE(w.picture().pixel(50, d - 1), kGrau);
    // The pointer gave way to the freehand pen.
    QCOMPARE(w.form->state().view().tool, lw::kWerkzeugStift);
    QVERIFY(w.messages.entries.isEmpty());
}

void TestBoardWindow::everyPenDrawsWithRealDrags()
{
    BoardWindow w;
    QVERIFY(w.open());
    // A squared sheet and a stroke width are set once; the loop then tries every pen from 1 to
    // kStiftAnzahl.
    w.trigger(u"Kariertmittel301"_s);
    w.trigger(u"Strichdicke2"_s);
    for (int pen = 1; pen <= lw::kStiftAnzahl; ++pen) {
        w.trigger(u"Stift%1"_s.arg(pen));
        QCOMPARE(w.form->state().board().board.choice.pen, pen);
        QCOMPARE(w.form->state().view().tool, lw::kWerkzeugStift);
        const QImage before = w.picture().copy();
        // Each pen draws in its own 45-pixel band, 60 pixels below the last: pen 1 at y 10, pen 2
        // at y 70, and so on.
        const int top = 10 + (pen - 1) * 60;
        const QRect box(100, top, 200, 45);
        w.drag(box.topLeft(), box.bottomRight());
        // The box is widened by 12 pixels on every side so wide strokes at its edge still count;
        // more than 50 changed pixels means something was drawn.
        QVERIFY2(w.changedPixels(before, box.adjusted(-12, -12, 12, 12)) > 50,
                 qPrintable(u"pen %1"_s.arg(pen)));
        // Nothing outside the shape's neighbourhood changed: the rubber band is gone.
        QCOMPARE(w.changedPixels(before, QRect(400, top, 100, 45)), 0);
        // A point every shape of the pen passes through.
        const QPoint on = pen <= lw::kStiftRechteckGefuellt ? box.topLeft()
                          : pen <= lw::kStiftEllipseGefuellt
                              ? QPoint(box.left() + 1, box.center().y())
                              : QPoint(box.center().x(), box.bottom() - 1);
        // Pens up to kStiftRechteckGefuellt are checked at the drag's start corner. Pens up to
        // kStiftEllipseGefuellt are checked one pixel inside the middle of the left edge, and the
        // rest one pixel above the middle of the bottom edge.
        QCOMPARE(w.picture().pixel(on), kRot);
    }
}

void TestBoardWindow::highlighterToolChangeAndEraser()
{
    BoardWindow w;
    QVERIFY(w.open());
    w.trigger(u"LeeresBlattWeiss1"_s);
    w.trigger(u"Stift1"_s);
    w.trigger(u"Farbe26"_s); // black "text"
    w.trigger(u"Strichdicke2"_s);
    // A black stroke along y 100 first, then two wide highlighter strokes that cross it and
    // overlap each other between x 200 and 300.
    w.drag(QPoint(50, 100), QPoint(400, 100));
    w.trigger(u"Farbe12"_s); // "gelb - transparent"
    w.trigger(u"Strichdicke4"_s);
    w.drag(QPoint(100, 102), QPoint(300, 102));
    w.drag(QPoint(200, 98), QPoint(380, 98));
    // The black line stays under the highlighter. Where both yellow strokes lie (x 250, y 92), the
    // colour equals the single-stroke yellow at x 120.
    QCOMPARE(w.picture().pixel(250, 100), qRgb(0, 0, 0));
    QCOMPARE(w.picture().pixel(250, 92), qRgb(255, 255, 0)); // overlap, no darker
    QCOMPARE(w.picture().pixel(120, 92), qRgb(255, 255, 0));

    // Choosing the pointer keeps the drawings.
    const QImage drawn = w.picture().copy();
    // SetTool is called directly, not through a button, and must not alter the picture.
    w.form->SetTool(lw::kWerkzeugZeiger);
    QCOMPARE(w.picture(), drawn);

    // The eraser gives back the clean sheet under it.
    w.click(u"RadierBtn"_s);
    QCOMPARE(w.form->state().view().tool, lw::kWerkzeugRadierer);
    // The eraser drag covers x 60 to 390 along the black line; each checked point is back to the
    // white sheet.
    w.drag(QPoint(60, 100), QPoint(390, 100));
    for (const int x : {60, 120, 250, 380})
        QCOMPARE(w.picture().pixel(x, 100), qRgb(255, 255, 255));

    // "Alle Zeichnungen entfernen" clears the rest.
    w.trigger(u"AlleZeichnungenEntfernen1"_s);
    // x 45 and 398 lie beyond the erased stretch but within reach of the black line from x 50 to
    // 400, so only the command can have cleared them.
    QCOMPARE(w.picture().pixel(45, 100), qRgb(255, 255, 255));
    QCOMPARE(w.picture().pixel(398, 100), qRgb(255, 255, 255));
}

void TestBoardWindow::stampTextAndArea()
{
    BoardWindow w;
    QVERIFY(w.open());
    w.trigger(u"LeeresBlattWeiss1"_s);
    w.trigger(u"Farbe21"_s);
    w.trigger(u"Stempel7"_s); // "+"
    QCOMPARE(w.form->state().view().tool, lw::kWerkzeugStempel);
    const QImage blank = w.picture().copy();
    // The drag runs from x 100 to 300, but a stamp is set once per press, so the right half, x 200
    // to 399, stays blank.
    w.drag(QPoint(100, 100), QPoint(300, 100));
    const int stamped = w.changedPixels(blank, QRect(0, 0, 500, 300));
    QVERIFY(stamped > 20);
    QCOMPARE(w.changedPixels(blank, QRect(200, 0, 200, 300)), 0); // once per press

    w.click(u"TexteingabeBtn"_s);
    QTest::mouseClick(w.view(), Qt::LeftButton, {}, w.at(100, 300));
    QLineEdit* field = w.form->board()->textField();
    QVERIFY(field->isVisible());
    // The text field sits just above the clicked point: its bottom row is the row before the
    // click's y.
    QCOMPARE(field->geometry().bottom() + 1, w.at(100, 300).y());
    QTest::keyClicks(field, u"Hallo"_s);
    const QImage beforeText = w.picture().copy();
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!field->isVisible());
    // Return hides the field and draws the text into the picture in the band y 250 to 309, above
    // the click point.
    QVERIFY(w.changedPixels(beforeText, QRect(90, 250, 200, 60)) > 20);

    w.click(u"BereichBtn"_s);
    // The drag runs from bottom right to top left. The selection is normalised, and its far corner
    // stops one pixel short of the press point, giving 150,120 to 299,199.
    w.drag(QPoint(300, 200), QPoint(150, 120));
    QCOMPARE(w.view()->selection(), QRect(QPoint(150, 120), QPoint(299, 199)));
    // A click without moving clears it.
    QTest::mouseClick(w.view(), Qt::LeftButton, {}, w.at(20, 20));
    QVERIFY(w.view()->selection().isEmpty());
}

void TestBoardWindow::undoAfterPanningDoesNothing()
{
    BoardWindow w;
    QVERIFY(w.open());
    w.trigger(u"LeeresBlattWeiss1"_s);
    w.trigger(u"Stift2"_s);
    const QImage blank = w.picture().copy();
    w.drag(QPoint(50, 50), QPoint(250, 50));
    QVERIFY(w.picture() != blank);
    w.click(u"RueckgaengigBtn"_s);
    // Undo right after a stroke gives back the blank picture.
    QCOMPARE(w.picture(), blank);

    w.drag(QPoint(50, 80), QPoint(250, 80));
    const QImage drawn = w.picture().copy();
    // A right-button drag pans; the undo after it must leave the second stroke in place.
    w.drag(QPoint(400, 300), QPoint(420, 310), Qt::RightButton); // a pan
    w.click(u"RueckgaengigBtn"_s);
    QCOMPARE(w.picture(), drawn);
}

void TestBoardWindow::drawingToolsRefuseWhileTheObjectEditorIsOpen()
{
    BoardWindow w;
    QVERIFY(w.open());
    // The flag is set on the view state directly, without opening an editor.
    w.form->state().view().objectEditorOpen = true;
    for (const QString& button : {u"RadierBtn"_s, u"StiftBtn"_s, u"SymbolBtn"_s})
        w.click(button);
    // Each of the three buttons refuses with the same note, and the tool stays the pointer.
    QCOMPARE(w.messages.texts(),
             QStringList(3, u"Bitte zuerst den Beschriftungseditor schließen."_s));
    QCOMPARE(w.form->state().view().tool, lw::kWerkzeugZeiger);
}

void TestBoardWindow::chronicleMenuNewestFirst()
{
    BoardWindow w;
    QVERIFY(w.open());
    w.trigger(u"Notenlinienmittel51"_s);
    for (int i = 0; i < 3; ++i)
        w.click(u"ZuChronikBtn"_s);
    QVERIFY(w.messages.errors().isEmpty());
    QMenu* menu = w.form->board()->chronikMenu();
    QCOMPARE(menu->actions().size(), 3);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions.append(a->text().left(7));
    // Captions begin with the entry number, newest first; only the first seven characters are
    // compared.
    QCOMPARE(captions, (QStringList{u"Nr. 003"_s, u"Nr. 002"_s, u"Nr. 001"_s}));
    QVERIFY(!menu->actions().first()->icon().isNull());
    QVERIFY(w.form->state().document().Header.Titel.startsWith(u"Tafelanschrieb Nr. 003 - "_s));

    // Calling the first picture back makes it the board.
    menu->actions().last()->trigger();
    QVERIFY(w.form->state().document().Header.Titel.startsWith(u"Tafelanschrieb Nr. 001 - "_s));
    QCOMPARE(w.form->state().document().Basisbild.size(), w.picture().size());
}

void TestBoardWindow::chronicleMenuShowsThumbnailsAtTheirSize()
{
    BoardWindow w;
    QVERIFY(w.open());
    w.trigger(u"LeeresBlattTafelgruen1"_s);
    w.click(u"ZuChronikBtn"_s);
    QMenu* menu = w.form->board()->chronikMenu();
    QCOMPARE(menu->actions().size(), 1);
    menu->popup(w.form->mapToGlobal(QPoint(50, 50)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The board's green, as the thumbnail shows it.
    const QImage shown = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect green;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The union of all pixels in this colour gives the thumbnail's extent, expected to be
            // 160×120.
            if (shown.pixel(x, y) == qRgb(0, 64, 0))
                green |= QRect(x, y, 1, 1);
        }
    }
    menu->hide();
    QCOMPARE(green.size(), QSize(160, 120));
}

void TestBoardWindow::pictureButtonsShowTheChoiceWhole()
{
    BoardWindow w;
    QVERIFY(w.open());
    w.trigger(u"Stift6"_s);
    w.trigger(u"Strichdicke4"_s);
    int row = -1;
    for (const auto& [name, hint] : {std::pair{u"StiftBtn"_s, u"Zeichenstift"_s},
                                     std::pair{u"StrichdickeBtn"_s, u"Größe"_s},
                                     std::pair{u"FarbeBtn"_s, u"Farbe"_s},
                                     std::pair{u"SymbolBtn"_s, u"Symbolstempel"_s}}) {
        auto* b = w.form->findChild<lw::THoverPanel*>(name);
        QVERIFY2(b, qPrintable(name));
        // The picture lies whole inside the button, in its middle, with nothing over it.
        const QRect picture = b->BitmapRect();
        // The picture must be non-empty, lie inside the button, and be centred horizontally to
        // within one pixel.
        QVERIFY2(!picture.isEmpty() && b->rect().contains(picture), qPrintable(name));
        QVERIFY2(std::abs(picture.center().x() - b->rect().center().x()) <= 1, qPrintable(name));
        QVERIFY2(b->Caption().isEmpty(), qPrintable(name));
        QCOMPARE(b->toolTip(), hint);
        // The four share one row.
        const int y = b->mapTo(w.form.get(), QPoint()).y();
        QVERIFY(row < 0 || row == y);
        row = y;
    }
    // The drawn button shows the chosen pen's picture.
    auto* pen = w.form->findChild<lw::THoverPanel*>(u"StiftBtn"_s);
    const QImage shown = pen->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture = pen->Bitmap().convertToFormat(QImage::Format_ARGB32);
    const QPoint at = pen->BitmapRect().topLeft();
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ++opaque;
                QCOMPARE(shown.pixel(at + QPoint(x, y)), picture.pixel(x, y));
            }
    QVERIFY(opaque > 10);
}

void TestBoardWindow::freeSheetColourDialogOpensWhole()
{
    BoardWindow w;
    QVERIFY(w.open());
    bool whole = false;
    // When the colour dialog opens, the handler records whether it has buttons, is non-native and
    // shows at least six spin boxes, then picks a colour and accepts.
    lwtest::WhenModal<QColorDialog> dialog([&whole](QColorDialog& d) {
        // The part for own colours: the fields for hue, saturation, value and red,
        // green, blue are shown.
        int fields = 0;
        for (const QSpinBox* box : d.findChildren<QSpinBox*>())
            fields += box->isVisible();
        whole = !d.testOption(QColorDialog::NoButtons) &&
                d.testOption(QColorDialog::DontUseNativeDialog) && fields >= 6;
        d.setCurrentColor(QColor(10, 20, 30));
        d.accept();
    });
    w.trigger(u"LeeresBlattFrei1"_s);
    // seen counts the dialog's openings; the accepted colour becomes the sheet's colour.
    QCOMPARE(dialog.seen, 1);
    QVERIFY(whole);
    QCOMPARE(w.form->state().document().Basisbild.pixel(5, 5), qRgb(10, 20, 30));
}

void TestBoardWindow::keyboardButton()
{
    BoardWindow w;
    QVERIFY(w.open());
    const QString mark = w.inst.path(u"tastatur-lief"_s);
    // A shell script that creates a marker file lets the test see whether the keyboard program was
    // started.
    const QString script = lwtest::writeFile(
        w.inst.path(u"tastatur.sh"_s), QString(u"#!/bin/sh\ntouch '"_s + mark + u"'\n"_s).toUtf8());
    QVERIFY(!script.isEmpty());
    // The owner gets execute permission so the script can be run directly.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // No program set: the hint, then the link-field dialog, where the script is chosen.
    w.form->state().settings().VerknuepfungT.clear();
    {
        lwtest::WhenModal<lw::TVerknuepfungenForm> dialog([&script](lw::TVerknuepfungenForm& d) {
            // Blanks before the path are entered on purpose; the stored setting must equal the
            // script path without them.
            d.pathField(lw::kKeyboardLink)->setText(u"  "_s + script);
            d.accept();
        });
        w.click(u"TastaturBtn"_s);
        QCOMPARE(dialog.seen, 1);
    }
    QCOMPARE(w.messages.texts(),
             QStringList{u"Keine Bildschirmtastatur gefunden. Installieren Sie z. B. das Paket "
                         u"\"onboard\" oder wählen Sie ein Programm aus."_s});
    QCOMPARE(w.form->state().settings().VerknuepfungT, script);
    // Choosing the program in the dialog does not start it.
    QVERIFY(!QFile::exists(mark));

    // A right press opens the dialog again and starts nothing.
    w.messages.clear();
    {
        lwtest::WhenModal<lw::TVerknuepfungenForm> dialog([](lw::TVerknuepfungenForm& d) {
            d.reject();
        });
        w.click(u"TastaturBtn"_s, Qt::RightButton);
        QCOMPARE(dialog.seen, 1);
    }
    // The short wait gives a wrongly started process time to create the marker before its absence
    // is checked.
    QTest::qWait(100);
    QVERIFY(!QFile::exists(mark));
    QVERIFY(w.messages.entries.isEmpty());

    // The press alone starts the program, detached; the release does nothing more.
    auto* button = w.form->findChild<lw::THoverPanel*>(u"TastaturBtn"_s);
    QTest::mousePress(button, Qt::LeftButton);
    // The program runs detached, so the marker appears some time after the press; QTRY_VERIFY
    // polls until it does.
    QTRY_VERIFY(QFile::exists(mark));
    QVERIFY(w.messages.entries.isEmpty());
    // The marker is removed so the check after the release shows whether the release starts the
    // program again.
    QFile::remove(mark);
    QTest::mouseRelease(button, Qt::LeftButton);
    QTest::qWait(100);
    QVERIFY(!QFile::exists(mark));

    // A path to a missing file gives an error naming that path instead of the keyboard hint.
    w.form->state().settings().VerknuepfungT = w.inst.path(u"fehlt/osk"_s);
    w.click(u"TastaturBtn"_s);
    QCOMPARE(w.messages.errors(), QStringList{u"Die Datei \""_s + w.inst.path(u"fehlt/osk"_s) +
                                              u"\" kann nicht geöffnet werden."_s});
}

QTEST_MAIN(TestBoardWindow)
#include "tst_boardwindow.moc"
