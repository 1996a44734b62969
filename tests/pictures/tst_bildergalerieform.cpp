// The picture gallery window: its cells and what presses and clicks on them do, paging,
// closing and opening again, the file manager, and a gallery that stays usable above a
// running modal dialog.
#include "mainwindow/recordingshell.h"
#include "common/modalscript.h"
#include "pictures/ui/tbildergalerieform.h"
#include "pictures/ui/tbilderherunterskalierenform.h"
#include "support/pngbuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;
using lwtest::RecordingShell;

namespace {

// 2 × 1: an opaque green pixel and a fully transparent one.
QByteArray AlphaPng()
{
    // The first pixel is fully opaque green, the second has alpha zero.
    return lwtest::png::rgba(2, 1, {0xFF00FF00, 0x00FF0000});
}

// A gallery of 25 pictures and a folder "unter" holding one broken file:
// "unter/" comes first, then a.png (with alpha), b00.png ... b23.png.
struct Tree {
    QTemporaryDir dir;
    QString base;
    Tree()
    {
        base = dir.path() + u'/';
        lwtest::writeFile(base + u"a.png"_s, AlphaPng());
        // 24 pictures plus a.png and the folder give the 26 entries the paging tests count.
        for (int i = 0; i < 24; ++i) {
            QImage picture(320, 200, QImage::Format_RGB32);
            picture.fill(QColor(10 * i, 100, 200));
            // Zero-padding the number to two digits makes the names b00 to b23 sort in numeric
            // order.
            picture.save(base + u"b%1.png"_s.arg(i, 2, 10, QChar(u'0')));
        }
        // The text content does not decode as a JPEG, so the gallery must show this entry as
        // broken.
        lwtest::writeFile(base + u"unter/kaputt.jpg"_s, "kein Bild");
    }
};

// Members are built in declaration order, so tree, messages and shell exist before the form that
// uses them; the lambda hands the form the base folder.
struct Gallery {
    Tree tree;
    RecordingMessages messages;
    RecordingShell shell;
    lw::TBilderGalerieForm form{messages, shell, [this] { return tree.base; }};

    // Cells are found by object name, row first: "VorschauBild1x2" is row 1, column 2.
    QLabel* bild(int row, int column) const
    {
        return form.findChild<QLabel*>(u"VorschauBild%1x%2"_s.arg(row).arg(column));
    }
    QLabel* titel(int row, int column) const
    {
        return form.findChild<QLabel*>(u"VorschauTitel%1x%2"_s.arg(row).arg(column));
    }
    QString info() const { return form.findChild<QLabel*>(u"InfoLab"_s)->text(); }
};

QColor TitleColour(QLabel* titel)
{
    // A title's colour is read from its palette's Window role.
    return titel->palette().color(QPalette::Window);
}

// Through the window system, as a user's click comes: a window that a modal dialog
// blocks does not get it.
void ClickThroughWindow(QWidget* target, Qt::MouseButton button)
{
    // The centre is mapped into window coordinates and sent to the QWindow, so the event passes
    // the same modal blocking as a user's click; QTest::mouseClick on the widget would skip it.
    QWidget* window = target->window();
    const QPoint at = target->mapTo(window, target->rect().center());
    QTest::mousePress(window->windowHandle(), button, {}, at);
    QTest::mouseRelease(window->windowHandle(), button, {}, at);
}

} // namespace

class TestBilderGalerieForm : public QObject {
    Q_OBJECT

private slots:
    void cellsStandAtTheirPlaces()
    {
        Gallery g;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                // Three rows of four 160-pixel cells, 168 apart across and 188 down; e.g. row 2,
                // column 3 starts at (520, 392), and its title starts one pixel below the picture
                // at y = 16 + 160 + 1.
                QCOMPARE(g.bild(row, column)->geometry(),
                         QRect(16 + 168 * column, 16 + 188 * row, 160, 160));
                QCOMPARE(g.titel(row, column)->geometry(),
                         QRect(16 + 168 * column, 177 + 188 * row, 160, 19));
            }
        }
        QCOMPARE(g.form.windowTitle(), u"Bildergalerie"_s);
        QVERIFY(g.form.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void showsTheBaseFolderPageByPage()
    {
        Gallery g;
        g.form.Open();
        // A page holds the 3 × 4 = 12 cells.
        QCOMPARE(g.info(), u"Objekte 1 bis 12 von 26"_s);
        QCOMPARE(g.titel(0, 0)->text(), u"unter"_s);
        QCOMPARE(g.titel(0, 1)->text(), u"a.png"_s);
        // Row 2, column 3 is entry 11: "unter" is entry 0, a.png 1, then b00 to b09.
        QCOMPARE(g.titel(2, 3)->text(), u"b09.png"_s);
        auto* vor = g.form.findChild<QPushButton*>(u"VorBtn"_s);
        auto* zurueck = g.form.findChild<QPushButton*>(u"ZurueckBtn"_s);
        QVERIFY(!zurueck->isEnabled());
        vor->click();
        vor->click();
        // Two pages forward the offset is 24, so the first two cells show entries 24 and 25, b22
        // and b23.
        QCOMPARE(g.info(), u"Objekte 25 bis 26 von 26"_s);
        QVERIFY(!vor->isEnabled());
        QCOMPARE(g.titel(0, 1)->text(), u"b23.png"_s);
        // Cells past the end are empty and hidden.
        QCOMPARE(g.form.cellIndex(0, 2), -1);
        QVERIFY(!g.bild(0, 2)->isVisible());
        zurueck->click();
        QCOMPARE(g.info(), u"Objekte 13 bis 24 von 26"_s);
        // One page back from offset 24, the first cell shows entry 12.
        QCOMPARE(g.form.cellIndex(0, 0), 12);
    }

    void pressesColourTheTitle_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QColor>("pressed");
        // A right press colours the title green, a left press orange; a release turns it white
        // again in both rows.
        QTest::newRow("right") << Qt::RightButton << QColor(85, 204, 85);
        QTest::newRow("left") << Qt::LeftButton << QColor(255, 199, 60);
    }
    void pressesColourTheTitle()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QColor, pressed);
        Gallery g;
        g.form.Open();
        // The window must be exposed before the press, so the cell gets the mouse events.
        QVERIFY(QTest::qWaitForWindowExposed(&g.form));
        QTest::mousePress(g.bild(0, 2), button);
        QCOMPARE(TitleColour(g.titel(0, 2)), pressed);
        QTest::mouseRelease(g.bild(0, 2), button);
        QCOMPARE(TitleColour(g.titel(0, 2)), QColor(Qt::white));
    }

    void rightPressCopiesThePath()
    {
        Gallery g;
        g.form.Open();
        QGuiApplication::clipboard()->clear();
        // The copy happens on the press, before the release; row 0, column 3 is entry 3, b01.png,
        // and the title takes the press as well as the picture.
        QTest::mousePress(g.titel(0, 3), Qt::RightButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), g.tree.base + u"b01.png"_s);
        QTest::mouseRelease(g.titel(0, 3), Qt::RightButton);
        // Folders too.
        QTest::mousePress(g.bild(0, 0), Qt::RightButton);
        // A folder's path is copied without a trailing slash.
        QCOMPARE(QGuiApplication::clipboard()->text(), g.tree.base + u"unter"_s);
        QTest::mouseRelease(g.bild(0, 0), Qt::RightButton);
    }

    // Transparent parts take the chosen background colour; the copy is opaque and has
    // the picture's own size, not the cell's.
    void leftClickCopiesThePictureOnTheBackground()
    {
        Gallery g;
        g.form.Open();
        // 0xFF0000 in 0x00BBGGRR order puts 0xFF in the blue byte.
        g.form.setBackground(0xFF0000); // blue, as 0x00BBGGRR
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(g.bild(0, 1), Qt::LeftButton);
        const QImage copy = QGuiApplication::clipboard()->image();
        QCOMPARE(copy.size(), QSize(2, 1));
        QVERIFY(!copy.hasAlphaChannel());
        QCOMPARE(QColor(copy.pixel(0, 0)), QColor(0, 255, 0));
        // The opaque pixel keeps its green; the transparent pixel turns into the background blue.
        QCOMPARE(QColor(copy.pixel(1, 0)), QColor(0, 0, 255));
        // The cell shows the picture on the same colour.
        const QImage face = g.bild(0, 1)->pixmap().toImage();
        QCOMPARE(QColor(face.pixel(2, 2)), QColor(0, 0, 255));
    }

    void leftClickOpensAFolderAndDotDotLeadsBack()
    {
        Gallery g;
        g.form.Open();
        // A left click on a folder's title opens it, as a click on its picture does.
        QTest::mouseClick(g.titel(0, 0), Qt::LeftButton);
        QCOMPARE(g.form.list().currentFolder(), g.tree.base + u"unter/"_s);
        // The folder shows two entries: ".." and the broken file.
        QCOMPARE(g.info(), u"Objekte 1 bis 2 von 2"_s);
        QCOMPARE(g.titel(0, 0)->text(), u".."_s);
        // A file that does not decode shows its name and the broken symbol, no message.
        QCOMPARE(g.titel(0, 1)->text(), u"kaputt.jpg"_s);
        QVERIFY(!g.bild(0, 1)->pixmap().isNull());
        QVERIFY(g.messages.entries.isEmpty());
        // Clicking ".." goes back to the base folder and to its first page.
        QTest::mouseClick(g.bild(0, 0), Qt::LeftButton);
        QCOMPARE(g.form.list().currentFolder(), g.tree.base);
        QCOMPARE(g.info(), u"Objekte 1 bis 12 von 26"_s);
    }

    void closingStartsAfresh()
    {
        Gallery g;
        g.form.Open();
        g.form.findChild<QLineEdit*>(u"SucheEdit"_s)->setText(u"b1"_s);
        g.form.SuchenBtnClick();
        // "b1" matches b10 to b19, ten entries.
        QCOMPARE(g.info(), u"Objekte 1 bis 10 von 10"_s);
        g.form.findChild<QPushButton*>(u"OKBtn"_s)->click();
        QVERIFY(!g.form.isVisible());
        // OK hides the gallery and sets resetFlag, so the next Open clears the search and goes
        // back to the first page.
        QVERIFY(g.form.resetFlag());
        g.form.Open();
        QCOMPARE(g.form.findChild<QLineEdit*>(u"SucheEdit"_s)->text(), QString());
        QCOMPARE(g.info(), u"Objekte 1 bis 12 von 26"_s);
        // Escape closes too.
        g.form.VorBtnClick();
        QTest::keyClick(&g.form, Qt::Key_Escape);
        QVERIFY(g.form.resetFlag());
        g.form.Open();
        QCOMPARE(g.form.list().offset(), 0);
    }

    void managingOpensTheFolder()
    {
        Gallery g;
        g.form.Open();
        g.form.VerwaltenBtnClick();
        QCOMPARE(g.shell.opened, QStringList{g.tree.base});
        QVERIFY(g.messages.entries.isEmpty());
        // With the shell made to fail, the same command reports an error that quotes the path.
        g.shell.result = false;
        g.form.VerwaltenBtnClick();
        QCOMPARE(g.messages.errors(),
                 QStringList{u"Der Pfad \""_s + g.tree.base + u"\" kann nicht geöffnet werden."_s});
    }

    // A modal dialog opens while the gallery shows on its second page: the gallery comes
    // back above the dialog with its page, and its cells take clicks from the window
    // system. When the dialog ends it returns to its first parent, still open.
    void cellsTakeClicksWhileAModalDialogRuns()
    {
        QWidget main;
        main.show();
        Gallery g;
        lw::TBilderGalerieForm& form = g.form;
        // The gallery opens with the main window as its parent.
        form.Open(&main);
        form.VorBtnClick();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QDialog editor(&main);
        editor.setModal(true);
        QString copied;
        bool above = false;
        // The zero-delay timer fires once exec's event loop runs, while the dialog is modal; it
        // records whether the gallery was moved under the dialog, is visible, kept offset 12 and
        // did not reset.
        QTimer::singleShot(0, &editor, [&] {
            above = form.parentWidget() == &editor && form.isVisible() &&
                    form.list().offset() == 12 && !form.resetFlag();
            if (QTest::qWaitForWindowExposed(&form)) {
                QGuiApplication::clipboard()->clear();
                // On the second page, row 0, column 1 is entry 13, b11.png.
                ClickThroughWindow(g.bild(0, 1), Qt::RightButton);
                copied = QGuiApplication::clipboard()->text();
            }
            // Accepting the dialog ends exec, so the checks below run after the dialog is closed.
            editor.accept();
        });
        editor.exec();
        QVERIFY(above);
        QCOMPARE(copied, g.tree.base + u"b11.png"_s);
        // After the dialog the gallery has left it as parent, yet is still shown on the same page.
        QVERIFY(form.parentWidget() != &editor);
        QVERIFY(form.isVisible());
        QCOMPARE(form.list().offset(), 12);
    }

    void downscalingDialogKeepsTheLastChoice()
    {
        using Form = lw::TBilderHerunterskalierenForm;
        Form form;
        QCOMPARE(form.windowTitle(), u"Bilder in Dokumenten herunterskalieren"_s);
        auto* akt = form.findChild<QRadioButton*>(u"AktDokRadio"_s);
        auto* alle = form.findChild<QRadioButton*>(u"AlleDokRadio"_s);
        QCOMPARE(akt->text(), u"nur von aktuellem Dokument (muss danach noch gespeichert werden)"_s);
        QCOMPARE(alle->text(),
                 u"von allen Dokumenten des aktuellen Ordners (automatisches Speichern)"_s);
        QVERIFY(akt->isChecked());
        QVERIFY(form.findChild<QLabel*>(u"HinweisLabel"_s)->font().bold());
        // The script plays one step each time the form runs modal: the first picks all documents
        // and confirms, the second checks that choice is still set and cancels.
        lwtest::ModalScript<Form> script({
            [](Form& f) {
                f.findChild<QRadioButton*>(u"AlleDokRadio"_s)->setChecked(true);
                f.findChild<QPushButton*>(u"OKBtn"_s)->click();
            },
            [](Form& f) {
                QVERIFY(f.findChild<QRadioButton*>(u"AlleDokRadio"_s)->isChecked());
                f.findChild<QPushButton*>(u"AbbrechenBtn"_s)->click();
            },
        });
        QVERIFY(form.Ask() == Form::Umfang::AlleDokumente);
        // After the cancel, Ask's result tests false.
        QVERIFY(!form.Ask());
        QCOMPARE(script.played, 2);
    }
};

QTEST_MAIN(TestBilderGalerieForm)
#include "tst_bildergalerieform.moc"
