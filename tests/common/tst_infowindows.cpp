/*
 * Tests the info windows through their public hooks and with synthetic key, wheel and mouse
 * events. TInfoboxForm shows rendered info text in a scroll box with print, save, copy and close
 * buttons. TMeldForm is a progress window driven through ProgressReporter, TInfoBox is the about
 * dialog, and the shared dialog look adds a background and button colour. Each test builds a fresh
 * form and shows it against m_main, whose geometry init resets, so position checks have a fixed
 * reference. Saving and errors are steered by an injected path asker and a recording message sink,
 * so no real file dialog or message box appears.
 */
#include "common/backgroundpictures.h"
#include "common/infotext.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tinfobox.h"
#include "common/ui/tinfoboxform.h"
#include "common/ui/tmeldform.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// Two CRLF-separated lines that mix bold with an odd-cased closer, the kept <@LINIE> marker and
// italic. One text thus exercises splitting, tag stripping and rendering together.
const QString kShortText = u"<B>Hinweis</b><@LINIE>\r\nDer <i>zweite</I> Satz."_s;

// Joins numbered lines with CRLF. With 80 or 120 lines the text is taller than the window can
// grow, which forces scrolling.
QString longText(int lines)
{
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text.append(u"Zeile %1 mit etwas Text"_s.arg(i));
    return text.join(u"\r\n"_s);
}

// The captions are compared as an ordered list, so the checks also fix the order in which
// findChildren yields the buttons.
QStringList buttonCaptions(const QWidget* window)
{
    QStringList captions;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons)
        captions.append(button->text());
    return captions;
}

void sendKey(QWidget* to, Qt::Key key)
{
    QTest::keyClick(to, key);
}

// Sends a vertical wheel event with an angle delta only and no pixel delta. 120 is one standard
// notch, and a positive value means rotation away from the user.
void wheel(QWidget* on, int delta)
{
    QWheelEvent event(QPointF(10, 10), on->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(on, &event);
}

// The pointer sits 20 px right of the widget's left edge at the given global y, so drag distances
// are plain differences of globalY. Move events report no triggering button, press and release
// report the left button, and 'buttons' carries the held state the widget sees.
void mouse(QWidget* on, QEvent::Type type, int globalY, Qt::MouseButtons buttons)
{
    const QPointF global(on->mapToGlobal(QPoint(0, 0)).x() + 20, globalY);
    const QPointF local = on->mapFromGlobal(global);
    QMouseEvent event(type, local, global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(on, &event);
}

} // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void infoWindowLooksAsDesigned();
    void textAreaIsCutToTheRenderedHeight();
    void longTextLimitsTheWindowHeight();
    void windowSitsAtTheTopRightOfTheMainWindow();
    void plainCopyIsRebuiltOnShowing();
    void savesRichTextThroughTheSaveDialog();
    void saveFailureIsReported();
    void cancelledSaveWritesNothing();
    void copyPutsTheTextOnTheClipboard();
    void printsToPdfUnderTheJobTitle();
    void pageKeysAndWheelScrollBySmallSteps();
    void draggingMovesTheTextLikePaper();
    void closingScrollsBackToTheTop();
    void progressWindowShowsLinesAndCounts();
    void aboutWindowTexts();
    void dialogLookFillsTheWindowAndColoursButtons();

private:
    // Reference window passed to ShowInfoText. It is not shown here; only its frame geometry is
    // read.
    QWidget m_main;
};

void TestInfoWindows::init()
{
    // Reset before every test, so each position check starts from the same frame.
    m_main.setGeometry(100, 80, 1000, 700);
}

void TestInfoWindows::infoWindowLooksAsDesigned()
{
    TInfoboxForm form;
    QCOMPARE(form.windowTitle(), u"Information"_s);
    QCOMPARE(buttonCaptions(&form), (QStringList{u"Drucken..."_s, u"Speichern..."_s,
                                                 u"In Zwischenablage"_s, u"Schließen"_s}));
    // The form stays on top yet is not modal, so the main window remains usable while the info is
    // open.
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!form.isModal());
    QCOMPARE(form.scrollBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(DialogBackground(&form) != nullptr);

    form.ShowInfoText(kShortText, u"Arial"_s, &m_main);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.isVisible());
    // Focus starts on the close button, which is why the Escape and page keys below reach the form
    // without a click.
    QCOMPARE(form.closeButton(), QApplication::focusWidget());
    // Escape closes it like the close button.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void TestInfoWindows::textAreaIsCutToTheRenderedHeight()
{
    TInfoboxForm form;
    form.ShowInfoText(kShortText, u"Arial"_s, &m_main);
    const QPixmap shown = form.textImage()->pixmap();
    // The expected picture is rendered independently at width 437 from the same split lines. The
    // label must show it at exactly that size, neither cut nor scaled.
    const QImage expected = RenderInfoText(SplitInfoLines(kShortText), u"Arial"_s, 437, Qt::white);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(form.textImage()->size(), expected.size());
    QCOMPARE(form.sourceLines(), SplitInfoLines(kShortText));
    // The window is as high as the text and the button strip below it.
    QCOMPARE(form.width(), 467);
    QCOMPARE(form.height(), expected.height() + 34);
    // A scroll maximum of 0 means the short text fits and there is nothing to scroll.
    QCOMPARE(form.scrollBox()->verticalScrollBar()->maximum(), 0);
}

void TestInfoWindows::longTextLimitsTheWindowHeight()
{
    TInfoboxForm form;
    form.ShowInfoText(longText(80), u"Arial"_s, &m_main);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // With 80 lines the frame height is capped at 566. The picture stays taller than 1000, and the
    // scroll bar covers the rest.
    QCOMPARE(form.frameGeometry().height(), 566);
    QVERIFY(form.textImage()->height() > 1000);
    QVERIFY(form.scrollBox()->verticalScrollBar()->maximum() > 0);
}

void TestInfoWindows::windowSitsAtTheTopRightOfTheMainWindow()
{
    TInfoboxForm form;
    form.ShowInfoText(kShortText, u"Arial"_s, &m_main);
    const QRect main = m_main.frameGeometry();
    // Frame edges are compared, not client rects. The form's right edge sits 6 px inside the main
    // frame's right edge, and its top 6 px below the main frame's top.
    QCOMPARE(form.frameGeometry().right(), main.right() - 6);
    QCOMPARE(form.frameGeometry().top(), main.top() + 6);
}

void TestInfoWindows::plainCopyIsRebuiltOnShowing()
{
    TInfoboxForm form;
    form.ShowInfoText(kShortText, u"Arial"_s, &m_main);
    QCOMPARE(form.plainLines(), (QStringList{u"Hinweis<@LINIE>"_s, u"Der zweite Satz."_s}));
    // A new text while the window is still open.
    form.ShowInfoText(u"<U>neu</U>"_s, u"Arial"_s, &m_main);
    QCOMPARE(form.plainLines(), QStringList{u"neu"_s});
}

void TestInfoWindows::savesRichTextThroughTheSaveDialog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"info.rtf"_s);
    TInfoboxForm form;
    QString askedTitle;
    // The asker takes the place of the save dialog. It records the title and returns the path to
    // write; an empty return counts as cancel, as a later test shows.
    form.setSavePathAsker([&](QWidget*, const QString& title) {
        askedTitle = title;
        return path;
    });
    form.ShowInfoText(u"Grüße <b>fett</b>\r\n{5 €}"_s, u"Arial"_s, &m_main);
    form.findChild<QPushButton*>(u"SpeichernBtn"_s)->click();
    QCOMPARE(askedTitle, u"Infotext in Datei speichern"_s);
    const QByteArray rtf = lwtest::readFile(path);
    // RTF uses code page 1252, so ü and ß become \'fc and \'df, € becomes \'80, and braces are
    // escaped. The result keeps the same 11-point paragraphs as the plain copy.
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY(rtf.contains("\\fs22 Gr\\'fc\\'dfe fett\\par\n"));
    QVERIFY(rtf.contains("\\fs22 \\{5 \\'80\\}\\par\n"));
    QVERIFY(!rtf.contains("<b>"));
}

void TestInfoWindows::saveFailureIsReported()
{
    QTemporaryDir dir;
    // The folder 'fehlt' is never created, so writing fails and the error must name the full path.
    const QString path = dir.filePath(u"fehlt/info.rtf"_s);
    lwtest::RecordingMessages messages;
    TInfoboxForm form;
    form.setMessages(&messages);
    form.setSavePathAsker([&](QWidget*, const QString&) { return path; });
    form.ShowInfoText(kShortText, u"Arial"_s, &m_main);
    form.SpeichernClick();
    QCOMPARE(messages.errors(),
             QStringList{u"Die Datei \""_s + path + u"\" kann nicht geschrieben werden."_s});
}

void TestInfoWindows::cancelledSaveWritesNothing()
{
    lwtest::RecordingMessages messages;
    TInfoboxForm form;
    form.setMessages(&messages);
    form.setSavePathAsker([](QWidget*, const QString&) { return QString(); });
    form.ShowInfoText(kShortText, u"Arial"_s, &m_main);
    form.SpeichernClick();
    // An empty path from the asker means cancel: no file is written and no message of any kind is
    // recorded.
    QVERIFY(messages.entries.isEmpty());
}

void TestInfoWindows::copyPutsTheTextOnTheClipboard()
{
    QApplication::clipboard()->clear();
    TInfoboxForm form;
    form.ShowInfoText(kShortText, u"Arial"_s, &m_main);
    form.findChild<QPushButton*>(u"KopierenBtn"_s)->click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The text part joins the plain lines with LF, not the source's CRLF. The RTF version is
    // offered under text/rtf alongside it.
    QCOMPARE(data->text(), u"Hinweis<@LINIE>\nDer zweite Satz."_s);
    QVERIFY(data->data(u"text/rtf"_s).contains("\\fs22 Der zweite Satz.\\par"));
}

void TestInfoWindows::printsToPdfUnderTheJobTitle()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"info.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    TInfoboxForm form;
    form.ShowInfoText(longText(120), u"Arial"_s, &m_main);
    // Prints the plain copy straight to a PDF printer, with no print dialog in between.
    form.PrintPlainCopy(printer);
    QCOMPARE(printer.docName(), u"Infotext"_s);
    const QByteArray pdf = lwtest::readFile(path);
    QVERIFY(pdf.startsWith("%PDF"));
    // The job title is the document's title, in UTF-16 as PDF keeps text strings.
    QByteArray title;
    // Each character is appended high byte first, following the FE FF byte order mark that marks a
    // UTF-16 text string in PDF.
    for (const QChar c : u"Infotext"_s)
        title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    const QByteArray titleEntry = QByteArray("/Title (\xFE\xFF") + title + ')';
    QVERIFY(pdf.contains(titleEntry));
    // 120 lines at 11 points need more than one page.
    QVERIFY2(pdf.count("/Type /Page\n") >= 2, pdf.left(2000).constData());
}

void TestInfoWindows::pageKeysAndWheelScrollBySmallSteps()
{
    TInfoboxForm form;
    form.ShowInfoText(longText(80), u"Arial"_s, &m_main);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QScrollBar* bar = form.scrollBox()->verticalScrollBar();
    // Page keys and wheel notches are measured in this single step, not in page steps.
    const int step = bar->singleStep();
    QVERIFY(step > 0);

    // PageDown scrolls both when it is sent to the close button and when it is sent to the scroll
    // box, by one singleStep each time.
    sendKey(form.closeButton(), Qt::Key_PageDown);
    QCOMPARE(bar->value(), step);
    sendKey(form.scrollBox(), Qt::Key_PageDown);
    QCOMPARE(bar->value(), 2 * step);
    sendKey(form.closeButton(), Qt::Key_PageUp);
    QCOMPARE(bar->value(), step);

    // Towards the user scrolls down, by the system's lines per notch.
    const int lines = QApplication::wheelScrollLines();
    wheel(form.textImage(), -120);
    QCOMPARE(bar->value(), step + lines * step);
    // +120 undoes exactly what -120 did, returning to one step.
    wheel(form.textImage(), 120);
    QCOMPARE(bar->value(), step);

    // Page Down at the end stays at the end.
    bar->setValue(bar->maximum());
    sendKey(form.closeButton(), Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestInfoWindows::draggingMovesTheTextLikePaper()
{
    TInfoboxForm form;
    form.ShowInfoText(longText(80), u"Arial"_s, &m_main);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QScrollBar* bar = form.scrollBox()->verticalScrollBar();
    QLabel* text = form.textImage();
    // Starting at 100 leaves room to drag both ways. Each drag delta below changes the scroll
    // value pixel for pixel.
    bar->setValue(100);

    // Pressing switches the label to a closed-hand cursor for the duration of the grab.
    mouse(text, QEvent::MouseButtonPress, 300, Qt::LeftButton);
    QCOMPARE(text->cursor().shape(), Qt::ClosedHandCursor);
    mouse(text, QEvent::MouseMove, 260, Qt::LeftButton); // up by 40: the text follows
    // Dragging up by 40 raises the value by 40, as when pulling paper up: 100 + 40 = 140.
    QCOMPARE(bar->value(), 140);
    mouse(text, QEvent::MouseMove, 500, Qt::LeftButton); // far down: the top stops it
    // Moving down by 240 would give 140 - 240 = -100, which is clamped to 0. The next move up by
    // 10 then gives 10 at once. This works only because each move is measured from the previous
    // pointer position, not from the press point.
    QCOMPARE(bar->value(), 0);
    mouse(text, QEvent::MouseMove, 490, Qt::LeftButton); // back up: scrolls at once
    QCOMPARE(bar->value(), 10);
    mouse(text, QEvent::MouseMove, 480, Qt::NoButton); // without the button: nothing
    QCOMPARE(bar->value(), 10);
    // Releasing removes the widget's cursor and leaves no application-wide override cursor behind.
    mouse(text, QEvent::MouseButtonRelease, 480, Qt::NoButton);
    QVERIFY(!text->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!QApplication::overrideCursor());
}

void TestInfoWindows::closingScrollsBackToTheTop()
{
    TInfoboxForm form;
    form.ShowInfoText(longText(80), u"Arial"_s, &m_main);
    QScrollBar* bar = form.scrollBox()->verticalScrollBar();
    // Scrolling back on close makes the next showing start at the top of the text.
    bar->setValue(200);
    form.closeButton()->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(bar->value(), 0);
}

void TestInfoWindows::progressWindowShowsLinesAndCounts()
{
    TMeldForm progress;
    QCOMPARE(progress.windowTitle(), u"Information"_s);
    // The window is disabled, so it shows progress without taking input.
    QVERIFY(!progress.isEnabled());
    QCOMPARE(progress.size(), QSize(382, 108));

    ProgressReporter& reporter = progress;
    // In the start text each '|' becomes a line break, so '||' leaves an empty middle line, three
    // lines in all. The 3 is the step count that count() reports.
    reporter.start(u"Bilder werden herunterskaliert.||Bitte warten."_s, 3);
    QVERIFY(progress.isVisible());
    QCOMPARE(progress.count(), 3);
    QCOMPARE(progress.shownText(), u"Bilder werden herunterskaliert.\n\nBitte warten."_s);
    QCOMPARE(progress.shownText().split(u'\n').size(), 3);
    for (int n = 1; n <= 3; ++n) {
        // Each step replaces the whole text and sets current to n, and the window stays visible
        // until finished() is called.
        reporter.step(n, u"Bilder werden herunterskaliert.|Bearbeite Dokument Nr. "_s +
                             QString::number(n) + u" von 3.|Bitte warten."_s);
        QCOMPARE(progress.current(), n);
        QVERIFY(progress.isVisible());
    }
    QCOMPARE(progress.shownText(),
             u"Bilder werden herunterskaliert.\nBearbeite Dokument Nr. 3 von 3.\nBitte warten."_s);
    const QLabel* label = progress.infoLabel();
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->font().pixelSize(), 11);
    // The centred label fills the window less 16 px on each side: 382 - 32 by 108 - 32.
    QCOMPARE(label->geometry(), QRect(16, 16, 382 - 32, 108 - 32));
    reporter.finished();
    QVERIFY(!progress.isVisible());
}

void TestInfoWindows::aboutWindowTexts()
{
    TInfoBox about(u"Lernwerk am Whiteboard - Interaktive Lernmaterialien am Whiteboard"_s);
    QCOMPARE(about.windowTitle(), u"Info"_s);
    // Unlike the info form, the about box is modal and closes with QDialog::Accepted through its
    // single OK button.
    QVERIFY(about.isModal());
    QCOMPARE(about.size(), QSize(658, 414));
    QCOMPARE(about.titleLabel()->text(), u"Lernwerk - Interaktive Lernmaterialien"_s);
    QVERIFY(about.titleLabel()->font().bold());
    QCOMPARE(about.titleLabel()->font().pixelSize(), 15);
    // LERNWERK_VERSION is a string-literal macro pasted into the expected caption.
    QCOMPARE(about.versionLabel()->text(), u"Version " LERNWERK_VERSION ""_s);
    QVERIFY(about.textBlock()->isReadOnly());
    QVERIFY(about.textBlock()->toPlainText().contains(u"Lernwerk"_s));
    QCOMPARE(about.textBlock()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(buttonCaptions(&about), QStringList{u"OK"_s});
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    about.findChild<QPushButton*>(u"OkBtn"_s)->click();
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

void TestInfoWindows::dialogLookFillsTheWindowAndColoursButtons()
{
    QDialog dialog;
    auto* button = new TBitBtn2(u"OK"_s, &dialog);
    button->setCursor(Qt::WaitCursor);
    dialog.resize(300, 200);
    ApplyDialogLook(&dialog);
    ApplyDialogLook(&dialog); // every activation calls it again
    // Applying the look twice must not stack a second MainBackImg background.
    QCOMPARE(dialog.findChildren<QWidget*>(u"MainBackImg"_s).size(), 1);
    QWidget* background = DialogBackground(&dialog);
    QCOMPARE(background->geometry(), dialog.rect());
    // Both the palette and TBitBtn2's own Color must carry ButtonColour. The look also replaces
    // the wait cursor set above with an arrow.
    QCOMPARE(button->palette().color(QPalette::Button), ButtonColour());
    // The colour the button paints its face in.
    QCOMPARE(button->Color(), ButtonColour());
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);

    // After a resize and show, the background must follow the dialog's rect again.
    dialog.resize(420, 260);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(background->geometry(), dialog.rect());
    const QImage shot = background->grab().toImage();
    // The sampled points are the outer corner in the margin colour, an inner frame 6 px in, the
    // right side 7 px from the edge and the centre in the content face colour.
    QCOMPARE(shot.pixelColor(0, 0), dialogColours().margin);
    QCOMPARE(shot.pixelColor(6, 6), QColor(171, 169, 158));
    QCOMPARE(shot.pixelColor(420 - 7, 130), QColor(250, 247, 237));
    QCOMPARE(shot.pixelColor(210, 130), dialogColours().contentFace);
    // The background lies under the controls.
    QCOMPARE(dialog.childAt(button->geometry().center()), button);
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
