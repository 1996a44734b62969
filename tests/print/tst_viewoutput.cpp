// The learning view printed, saved and copied: the picture of a selection or of the
// whole view, the export's extension check and writer, and the commands in the real
// main window (tool-bar buttons, the menu command with Ctrl+C and the note box).

#include "../common/modalscript.h"
#include "common/ui/tnotizboxform.h"
#include "mousemainwindow.h"
#include "mainwindow/ui/utilitycommands.h"
#include "support/filesizelimit.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"
#include "worksheet/print/printplacement.h"
#include "worksheet/print/printplacementdialog.h"
#include "worksheet/print/viewcommands.h"
#include "worksheet/print/viewoutput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// The one error the export is expected to report when it refuses a file name by its extension; the
// refused rows of exportWritesByExtension and the .tif save in the main window both compare
// against it.
const QString kInvalid = u"Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung."_s;

// A view picture whose every pixel tells where it is.
QImage placedPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return picture;
}

// Exposes the form's view output as the ViewCommands object on which the window tests call
// CurrentPicture, setSaveNameAsk, copyAction and placement.
struct MainWindow : lwtest::MouseMainWindow {
    lw::ViewCommands* commands() { return form->viewOutput(); }
};

} // namespace

// QtTest runs the private slots in declaration order and feeds each _data slot's rows to the slot
// of the same name without the suffix.
class TestViewOutput : public QObject {
    Q_OBJECT

private slots:
    void selectionBecomesItsOwnPicture_data();
    void selectionBecomesItsOwnPicture();
    void exportWritesByExtension_data();
    void exportWritesByExtension();
    void failedExportKeepsTheOldFile();
    void buttonsActOnTheDraggedSelection();
    void printButtonOpensTheViewDialogWithTheSelectionsAspect();
    void ctrlCBelongsToTheNoteWhileItHasTheFocus();
};

void TestViewOutput::selectionBecomesItsOwnPicture_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QRect>("area"); // of the view picture
    // An empty QRect means no selection, so the result is the whole 640 × 480 view picture.
    QTest::newRow("none: the whole picture") << QRect() << QRect(0, 0, 640, 480);
    QTest::newRow("inside") << QRect(30, 40, 300, 150) << QRect(30, 40, 300, 150);
    // The corners arrive swapped. Normalised, left 30 to right 329 and top 40 to bottom 189 give
    // the same 300 × 150 area as the row above, so the picture must not depend on the direction in
    // which the rectangle was given.
    QTest::newRow("given from the far corner") << QRect(QPoint(329, 189), QPoint(30, 40))
                                               << QRect(30, 40, 300, 150);
    // This area runs past both edges of the 640 × 480 view, yet the picture keeps its full 100 ×
    // 100 size.
    QTest::newRow("over the edge") << QRect(600, 400, 100, 100) << QRect(600, 400, 100, 100);
}

void TestViewOutput::selectionBecomesItsOwnPicture()
{
    QFETCH(QRect, selection);
    QFETCH(QRect, area);
    const QImage view = placedPicture({640, 480});
    const QImage picture = lw::ViewOutputPicture(view, selection);
    const QSize size = area.size();
    QCOMPARE(picture.size(), size);
    // Checks the first pixel, the last one and one inside. In the over-the-edge row the last pixel
    // maps to (699, 499), outside the view, so it must be white; (17, 9) maps to (617, 409) and
    // must match the view.
    for (const QPoint& p : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1), QPoint(17, 9)}) {
        const QPoint source = area.topLeft() + p;
        // outside the view the picture is white
        const QRgb expected = view.rect().contains(source) ? view.pixel(source) : qRgb(255, 255, 255);
        QCOMPARE(picture.pixel(p), expected);
    }
}

void TestViewOutput::exportWritesByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png") << u"ansicht.png"_s << QByteArray("\x89PNG");
    // The upper-case extension is accepted, so the extension check ignores case.
    QTest::newRow("upper-case JPG") << u"ansicht.JPG"_s << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("bmp") << u"ansicht.bmp"_s << QByteArray("BM");
    // An empty magic marks a name the export refuses; this holds for this row and the two after
    // it, the spelled-out jpeg among them.
    QTest::newRow("gif") << u"ansicht.gif"_s << QByteArray();
    QTest::newRow("jpeg spelled out") << u"ansicht.jpeg"_s << QByteArray();
    QTest::newRow("no extension") << u"ansicht"_s << QByteArray();
}

void TestViewOutput::exportWritesByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    const QImage picture = lw::ViewOutputPicture(placedPicture({640, 480}), QRect(10, 20, 300, 150));
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    RecordingMessages messages;
    const bool written = lw::ExportViewPicture(picture, path, messages);
    // A refused name must leave no file behind and must report exactly the one extension error.
    if (magic.isEmpty()) {
        QVERIFY(!written);
        QCOMPARE(messages.errors(), QStringList{kInvalid});
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QVERIFY(written);
    QVERIFY(messages.errors().isEmpty());
    // The file's first bytes must be the signature of the format its extension names.
    QCOMPARE(lwtest::readFile(path).left(magic.size()), magic);
    QImageReader reader(path);
    // Deciding by content makes the reader report the size of what was really written, not what
    // the name promises.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.size(), QSize(300, 150));
}

void TestViewOutput::failedExportKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ansicht.bmp"_s);
    QVERIFY(!lwtest::writeFile(path, "old picture").isEmpty());
    RecordingMessages messages;
    bool written = true;
    {
        // The inner block ends the limit before the file is read back. While the limit holds,
        // exporting the 300 × 150 picture is expected to fail, and the old content must survive,
        // so the failed export may not have changed the target.
        const lwtest::FileSizeLimit limit(4096);
        written = lw::ExportViewPicture(placedPicture({300, 150}), path, messages);
    }
    QVERIFY(!written);
    QCOMPARE(messages.errors().size(), 1);
    // QVERIFY2 prints the actual message when the prefix does not match.
    QVERIFY2(messages.errors()[0].startsWith(u"Datei konnte nicht erstellt werden:"_s), qPrintable(messages.errors()[0]));
    QCOMPARE(lwtest::readFile(path), QByteArray("old picture"));
}

void TestViewOutput::buttonsActOnTheDraggedSelection()
{
    MainWindow w;
    QVERIFY(w.open());
    // With no selection, the current picture is the whole view picture.
    const QImage whole = w.commands()->CurrentPicture();
    QCOMPARE(whole.size(), w.view()->viewImage().size());

    w.click(u"BereichBtn"_s);
    // Dragging from (60, 40) to (360, 190) selects 300 × 150 pixels, so the end point lies one
    // past the last selected pixel.
    w.drag(QPoint(60, 40), QPoint(360, 190));
    const QImage forwards = w.commands()->CurrentPicture();
    QCOMPARE(forwards.size(), QSize(300, 150));
    QCOMPARE(forwards, whole.copy(QRect(60, 40, 300, 150)));
    // The second click ends the selection mode and drops the selection. The third click starts a
    // new one, which is then dragged backwards and must give the same picture.
    w.click(u"BereichBtn"_s); // pressed again: the selection goes
    w.click(u"BereichBtn"_s);
    w.drag(QPoint(360, 190), QPoint(60, 40));
    QCOMPARE(w.commands()->CurrentPicture(), forwards);

    // saved through the button's dialog
    QTemporaryDir dir;
    const QString path = dir.filePath(u"auswahl.PNG"_s);
    // setSaveNameAsk sets what ExportBtn uses to ask for the file name; here it always answers
    // with the .PNG name in capitals, which must still be written as PNG.
    w.commands()->setSaveNameAsk([&path](QWidget*) { return path; });
    w.click(u"ExportBtn"_s);
    // The saved file is converted to the picture's format before comparing, so only the pixels
    // count.
    QCOMPARE(QImage(path).convertToFormat(forwards.format()), forwards);
    const QString wrong = dir.filePath(u"auswahl.tif"_s);
    w.commands()->setSaveNameAsk([&wrong](QWidget*) { return wrong; });
    w.click(u"ExportBtn"_s);
    // The .tif name is refused with the extension error and nothing is written. The list holds
    // only this error, so the PNG save before it reported none.
    QCOMPARE(w.messages.errors(), QStringList{kInvalid});
    QVERIFY(!QFileInfo::exists(wrong));

    // copied by the button and by the menu command
    QApplication::clipboard()->clear();
    w.click(u"ClipbordBtn"_s);
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(forwards.format()), forwards);
    // Copying must leave no override cursor behind.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QApplication::clipboard()->clear();
    // The menu action copies the same 300 × 150 selection as the button does.
    w.commands()->copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(300, 150));
}

void TestViewOutput::printButtonOpensTheViewDialogWithTheSelectionsAspect()
{
    MainWindow w;
    QVERIFY(w.open());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"ansicht.pdf"_s);
    // ProgramPrinter is set to write a PDF into the temporary folder, so the print lands in a file
    // the test can read.
    lw::ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    lw::ProgramPrinter().setOutputFileName(pdf);
    w.click(u"BereichBtn"_s);
    w.drag(QPoint(360, 190), QPoint(60, 40));
    // With a 300 × 150 selection the aspect is 2:1, so a width of 17 must come with a height of
    // 8.5. Clicking DruckenBtn then prints.
    lwtest::ModalScript<lw::PrintPlacementDialog> script({[](lw::PrintPlacementDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), u"Ansicht drucken"_s);
        QCOMPARE(dialog.Placement().width, 17.0);
        QCOMPARE(dialog.Placement().height, 8.5);
        dialog.findChild<QPushButton*>(u"DruckenBtn"_s)->click();
    }});
    w.click(u"DruckBtn"_s);
    // The dialog must have opened exactly once.
    QCOMPARE(script.played, 1);
    QVERIFY(lwtest::readFile(pdf).startsWith("%PDF"));
    // The placement from the dialog stays on the commands after the dialog closes.
    QCOMPARE(w.commands()->placement().height, 8.5);
}

void TestViewOutput::ctrlCBelongsToTheNoteWhileItHasTheFocus()
{
    MainWindow w;
    QVERIFY(w.open());
    // The menu command is found by its object name, and its text and shortcut are checked before
    // the focus moves.
    QAction* copy = w.form->findChild<QAction*>(u"InZwischenablageKopieren1"_s);
    QVERIFY(copy);
    QCOMPARE(copy->text(), u"In &Zwischenablage kopieren"_s);
    QCOMPARE(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    // in the main window Ctrl+C copies the view
    QApplication::clipboard()->clear();
    w.form->activateWindow();
    // The key click reaches the window's shortcuts only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_C, Qt::ControlModifier);
    // No selection is made in this test, so Ctrl+C copies the whole view picture.
    QCOMPARE(QApplication::clipboard()->image().size(), w.view()->viewImage().size());

    // in the note box Ctrl+C copies the note's text
    w.form->utilities()->NotizboxClick();
    lw::TNotizboxForm* notes = w.form->utilities()->notizbox();
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    notes->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(notes));
    QTextEdit* note = notes->note();
    note->setFocus();
    QVERIFY(QTest::qWaitFor([note] { return note->hasFocus(); }));
    // While the note has focus, the action's shortcut is empty, so Ctrl+C goes to the text edit
    // and copies its selected text instead of the view.
    QVERIFY(copy->shortcut().isEmpty());
    note->setPlainText(u"Hausaufgabe: Übung 3"_s);
    note->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(note, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"Hausaufgabe: Übung 3"_s);
    // Only the text is on the clipboard, with no picture beside it.
    QVERIFY(QApplication::clipboard()->image().isNull());

    // the focus leaves the note: Ctrl+C is the view's again
    notes->hide();
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    w.view()->setFocus();
    // The shortcut returns through focus changes delivered as events, so the test waits for it
    // instead of checking at once.
    QVERIFY(QTest::qWaitFor([&copy] { return !copy->shortcut().isEmpty(); }));
    QCOMPARE(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

// QTEST_MAIN creates a full QApplication, which the windows and the clipboard need.
QTEST_MAIN(TestViewOutput)
#include "tst_viewoutput.moc"
