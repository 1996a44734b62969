/*
 * Tests the topic-list dialog, a window built from markup with a title line and numbered entries.
 * Each test builds a TThemenlisteForm with a recording message sink and loads the shared sample
 * list through SetMarkup. The tests then check the layout, the state after showing, and the save,
 * copy and print paths. Saving goes through an injected path asker, so no file dialog opens. The
 * last test calls ShowTopicListWindow, which only returns once the dialog closes, so its checks
 * run from a zero-delay timer inside the modal loop.
 */
#include "exercise/protocolrender.h"
#include "mainwindow/ui/tthemenlisteform.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// Sample shared by all tests: a <TIT> heading and three CRLF-terminated entries. The over-long
// entry is used both to check that the box does not wrap and to check that it reaches the printed
// output.
const QString kList = u"<TIT>Themenliste\r\n1: Tiere des Waldes\r\n2: Wald und Wiese.lwd\r\n"
                      u"10: Ein sehr langer Titel, der im Fenster nicht umbrochen wird, sondern "
                      u"über den Rand hinaus in einer Zeile steht\r\n"_s;

// Matches the caption exactly and returns nullptr when no button has it; the callers click the
// result without checking, so these captions must stay in step with the form.
QPushButton* button(const QWidget* window, const QString& caption)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

} // namespace

class TestThemenlisteForm : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned();
    void activationPutsCaretAtStartAndFocusOnClose();
    void saveCopyAndPrint();
    void showTopicListWindowIsModalAndClosesByEscape();
};

void TestThemenlisteForm::looksAsDesigned()
{
    lwtest::RecordingMessages messages;
    TThemenlisteForm window(messages);
    window.SetMarkup(kList);
    QCOMPARE(window.windowTitle(), u"Themenliste"_s);
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window.isModal());
    QTextEdit* box = window.textBox();
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
    QStringList captions;
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    for (const QPushButton* b : buttons)
        captions.append(b->text());
    // The comparison is order-sensitive, so it also depends on the order in which findChildren
    // yields the buttons.
    QCOMPARE(captions, (QStringList{u"Drucken..."_s, u"Speichern..."_s,
                                    u"In Zwischenablage kopieren"_s, u"Schließen"_s}));
    QVERIFY(window.closeButton()->isDefault());

    // The heading in bold with its gap, the entries as body lines.
    const QTextDocument* document = box->document();
    // Five blocks: the heading, the gap block whose text is 4 points in size, and the three
    // entries.
    QCOMPARE(document->blockCount(), 5);
    QCOMPARE(document->firstBlock().text(), u"Themenliste"_s);
    // Using >= accepts any weight at least as heavy as bold that the font resolves to.
    QVERIFY(document->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    QCOMPARE(document->findBlockByNumber(1).charFormat().fontPointSize(), 4.0);
    QCOMPARE(document->findBlockByNumber(2).text(), u"1: Tiere des Waldes"_s);
    QCOMPARE(document->findBlockByNumber(2).begin().fragment().charFormat().fontWeight(),
             int(QFont::Normal));
}

void TestThemenlisteForm::activationPutsCaretAtStartAndFocusOnClose()
{
    lwtest::RecordingMessages messages;
    TThemenlisteForm window(messages);
    window.SetMarkup(kList);
    // The caret is moved to the end first, so the check after showing proves that showing the
    // window resets it to position 0.
    window.textBox()->moveCursor(QTextCursor::End);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.textBox()->textCursor().position(), 0);
    QCOMPARE(QApplication::focusWidget(), window.closeButton());
    // Centred on the screen.
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // A tolerance of 2 in Manhattan length allows one pixel of rounding on each axis when odd
    // sizes are halved.
    QVERIFY2((window.frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(u"window centre %1,%2"_s.arg(window.frameGeometry().center().x())
                            .arg(window.frameGeometry().center().y())));
    window.close();
}

void TestThemenlisteForm::saveCopyAndPrint()
{
    QTemporaryDir dir;
    lwtest::RecordingMessages messages;
    TThemenlisteForm window(messages);
    window.SetMarkup(kList);

    QString askedTitle;
    const QString path = dir.filePath(u"liste.rtf"_s);
    // Stands in for the file dialog: it records the title it was asked with and returns a path
    // inside the temporary folder.
    window.setSavePathAsker([&](QWidget*, const QString& title) {
        askedTitle = title;
        return path;
    });
    button(&window, u"Speichern..."_s)->click();
    QCOMPARE(askedTitle, u"Themenliste in Datei speichern"_s);
    // The saved file must match exactly the RTF that ProtocolAsRtf produces from the same markup.
    QCOMPARE(lwtest::readFile(path), ProtocolAsRtf(kList));
    QVERIFY(messages.entries.isEmpty());

    button(&window, u"In Zwischenablage kopieren"_s)->click();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // The plain text has CRLF turned into \n, with an empty line for the gap after the heading.
    // The clipboard also carries the same RTF under text/rtf and an HTML form.
    QVERIFY(data->text().startsWith(u"Themenliste\n\n1: Tiere des Waldes\n"_s));
    QCOMPARE(data->data(u"text/rtf"_s), ProtocolAsRtf(kList));
    QVERIFY(data->hasHtml());
    QVERIFY(!window.textBox()->textCursor().hasSelection());

    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    // The PDF check needs an external tool, so the test is skipped when the tool is absent; the
    // save and copy checks above have already run.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (package poppler-utils) is not installed; scripts/test installs it");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"liste.pdf"_s));
    window.PrintTo(printer);
    QCOMPARE(printer.docName(), u"Themenliste"_s);
    // With "-" as its output, pdftotext writes the extracted text to standard output, which
    // run.out captures.
    const lwtest::Run run = lwtest::runProgram(pdftotext, {dir.filePath(u"liste.pdf"_s), u"-"_s});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errText()));
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains(u"2: Wald und Wiese.lwd"_s), qPrintable(text));
    QVERIFY2(text.contains(u"10: Ein sehr langer Titel"_s), qPrintable(text));
}

void TestThemenlisteForm::showTopicListWindowIsModalAndClosesByEscape()
{
    lwtest::RecordingMessages messages;
    QString shownText;
    bool wasModal = false;
    // Runs once the modal loop processes events. It finds the dialog as the active modal widget,
    // records its text and presses Escape to close it. If no modal widget is found, it returns
    // early and wasModal stays false, so the check below fails.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<TThemenlisteForm*>(QApplication::activeModalWidget());
        if (!window)
            return;
        wasModal = true;
        shownText = window->textBox()->toPlainText();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    ShowTopicListWindow(nullptr, kList, messages);
    QVERIFY(wasModal);
    QVERIFY(shownText.startsWith(u"Themenliste\n\n1: Tiere des Waldes"_s));
}

QTEST_MAIN(TestThemenlisteForm)
#include "tst_themenlisteform.moc"
