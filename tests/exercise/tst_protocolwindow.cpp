#include "common/recordingmailhandoff.h"
#include "exercise/protocolrender.h"
#include "exercise/ui/tprotkomform.h"
#include "exercise/ui/tuebprotokollform.h"
#include "platform/xdgmailhandoff.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"
#include "support/standin.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// Two <tit> heading lines and CRLF line ends, the trailing one included; the tests use it as the
// starting protocol and as the markup expected whenever nothing may be added.
const QString kProtocol = u"<tit>Übungsprotokoll\r\n"
                          u"Teilnehmername:\tJörg\r\n"
                          u"\r\n"
                          u"<tit>Detaillierter Ablauf\r\n"
                          u"00:00 - Übung wird gestartet\r\n"
                          u"00:12 - RICHTIG - \"Fuchs\"\r\n"_s;

// Sorted, so a comparison does not depend on the order in which the window created its buttons.
QStringList buttonCaptions(const QWidget* window)
{
    QStringList captions;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons)
        captions.append(button->text());
    captions.sort();
    return captions;
}

// Returns the first push button whose caption matches exactly, or nullptr when no caption matches.
QPushButton* button(const QWidget* window, const QString& caption)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

// Answers the next modal dialog once it is up.
template <typename Dialog, typename Answer> void answerModal(Answer answer)
{
    // A zero-delay timer runs only when an event loop next processes events, which after the click
    // is the modal dialog's own loop. If the active modal widget is not a Dialog, the cast gives
    // null and the dialog is left unanswered.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog)
            answer(dialog);
    });
}

// Members are built in declaration order, so dir exists before window takes a path inside it;
// messages and mail record what the window reports and hands on.
struct Fixture {
    QTemporaryDir dir;
    lwtest::RecordingMessages messages;
    lwtest::RecordingMailHandOff mail;
    // The document path with a blank in its file name reappears in the mail body expected by the
    // topic-document row of mailsASavedCopy.
    TUebProtokollForm window{messages, mail, dir.filePath(u"protokolle"_s),
                             u"/home/lehrer/themen/Wald tiere.lwd"_s, false};

    Fixture()
    {
        // The window only receives the folder path, so the folder is made here for the tests that
        // save into it.
        QDir().mkpath(dir.filePath(u"protokolle"_s));
        window.SetMarkup(kProtocol);
    }
};

} // namespace

class TestProtocolWindow : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned();
    void showsTheRenderedProtocol();
    void commentIsAddedAsMarkup();
    void blankCommentAddsNothing_data();
    void blankCommentAddsNothing();
    void commentDialogAddsOnOkOnly();
    void saveWritesWhatIsShown();
    void saveFailureAndCancel();
    void copyPutsRichAndPlainText();
    void printsToPdf();
    void mailsASavedCopy_data();
    void mailsASavedCopy();
    void mailStopsWhenTheCopyCannotBeSaved();
    void mailOnAFreshInstallationMakesTheFolder();
    void escapeCloses();
};

void TestProtocolWindow::looksAsDesigned()
{
    Fixture f;
    QCOMPARE(f.window.windowTitle(), u"Übungsprotokoll"_s);
    QCOMPARE(
        buttonCaptions(&f.window),
        (QStringList{u"Drucken..."_s, u"In Zwischenablage kopieren"_s, u"Kommentar hinzufügen..."_s,
                     u"Per E-Mail versenden"_s, u"Schließen"_s, u"Speichern..."_s}));
    // With the box read-only, the protocol can change only through SetMarkup and AddComment.
    QVERIFY(f.window.textBox()->isReadOnly());

    TProtKomForm comment;
    QCOMPARE(comment.windowTitle(), u"Kommentar zum Übungsprotokoll hinzufügen"_s);
    QCOMPARE(buttonCaptions(&comment), (QStringList{u"Abbrechen"_s, u"OK"_s}));
    QVERIFY(comment.memo() != nullptr);
}

void TestProtocolWindow::showsTheRenderedProtocol()
{
    Fixture f;
    const QTextDocument* document = f.window.textBox()->document();
    // kProtocol has six lines; the empty one stays a block and the trailing CRLF adds none, so 6 +
    // 2 heading gaps = 8.
    QCOMPARE(document->blockCount(), 8); // two headings bring a gap each
    QCOMPARE(document->firstBlock().text(), u"Übungsprotokoll"_s);
    // The heading's first character fragment must be at least bold, which is how a <tit> line is
    // told apart from body text.
    QVERIFY(document->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    QCOMPARE(document->lastBlock().text(), u"00:12 - RICHTIG - \"Fuchs\""_s);
    // A new protocol replaces the old one.
    f.window.SetMarkup(u"<tit>Neu\r\n"_s);
    // The single heading keeps its gap block, so the plain text ends in a newline.
    QCOMPARE(f.window.textBox()->toPlainText(), u"Neu\n"_s);
}

void TestProtocolWindow::commentIsAddedAsMarkup()
{
    Fixture f;
    f.window.AddComment(u"Gut gemacht.\r\nWeiter so!"_s);
    // AddComment appends CRLF, a <tit>Kommentar heading and the comment lines, with no line end
    // after the last one; because kProtocol already ends in CRLF, an empty line lies before the
    // new heading.
    QCOMPARE(f.window.markup(), kProtocol + u"\r\n<tit>Kommentar\r\nGut gemacht.\r\nWeiter so!"_s);
    // The empty markup line shows as the blank line before Kommentar, and the new heading brings
    // its own gap like the others.
    QCOMPARE(f.window.textBox()->toPlainText(),
             u"Übungsprotokoll\n\nTeilnehmername:\tJörg\n\nDetaillierter Ablauf\n\n"
             u"00:00 - Übung wird gestartet\n00:12 - RICHTIG - \"Fuchs\"\n\nKommentar\n\n"
             u"Gut gemacht.\nWeiter so!"_s);
    // A second comment starts on a line of its own after the first.
    f.window.AddComment(u"Noch etwas"_s);
    QVERIFY(f.window.textBox()->toPlainText().endsWith(u"Weiter so!\n\nKommentar\n\nNoch etwas"_s));
    // Checked on the markup too: the second comment, like the first, ends without a line end.
    QVERIFY(ProtocolLines(f.window.markup()).endsWith(u"Noch etwas"_s));
}

// Rows cover no text at all, blanks only, and lines holding only blanks and tabs.
void TestProtocolWindow::blankCommentAddsNothing_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << u"   "_s;
    QTest::newRow("blank lines") << u" \r\n\t\r\n"_s;
}

void TestProtocolWindow::blankCommentAddsNothing()
{
    QFETCH(QString, comment);
    Fixture f;
    const QString shown = f.window.textBox()->toPlainText();
    f.window.AddComment(comment);
    // Neither the markup nor the shown text may change, not even by a trailing empty line.
    QCOMPARE(f.window.markup(), kProtocol);
    QCOMPARE(f.window.textBox()->toPlainText(), shown);
}

void TestProtocolWindow::commentDialogAddsOnOkOnly()
{
    Fixture f;
    // The answer is queued before the click, because the click does not return until the dialog
    // has closed.
    answerModal<TProtKomForm>([](TProtKomForm* dialog) {
        dialog->memo()->setPlainText(u"Erste Zeile\nZweite Zeile"_s);
        button(dialog, u"Abbrechen"_s)->click();
    });
    button(&f.window, u"Kommentar hinzufügen..."_s)->click();
    // Cancel discards the memo's text although it was filled in.
    QCOMPARE(f.window.markup(), kProtocol);

    answerModal<TProtKomForm>([](TProtKomForm* dialog) {
        dialog->memo()->setPlainText(u"Erste Zeile\nZweite Zeile"_s);
        button(dialog, u"OK"_s)->click();
    });
    button(&f.window, u"Kommentar hinzufügen..."_s)->click();
    // The memo's \n line breaks arrive in the markup as \r\n.
    QCOMPARE(f.window.markup(), kProtocol + u"\r\n<tit>Kommentar\r\nErste Zeile\r\nZweite Zeile"_s);
}

void TestProtocolWindow::saveWritesWhatIsShown()
{
    Fixture f;
    f.window.AddComment(u"Kommentartext"_s);
    const QString path = f.dir.filePath(u"gespeichert.rtf"_s);
    QString askedTitle;
    // Replaces the file dialog; the title it receives is kept so the test can check the dialog's
    // wording.
    f.window.setSavePathAsker([&](QWidget*, const QString& title) {
        askedTitle = title;
        return path;
    });
    button(&f.window, u"Speichern..."_s)->click();
    QCOMPARE(askedTitle, u"Übungsprotokoll in Datei speichern"_s);
    // The file equals the RTF rendering of the current markup, so a comment added before saving is
    // saved with it.
    QCOMPARE(lwtest::readFile(path), ProtocolAsRtf(f.window.markup()));
    QVERIFY(lwtest::readFile(path).contains("{\\b Kommentar}"));
    // A successful save shows no message of any kind.
    QVERIFY(f.messages.entries.isEmpty());
}

void TestProtocolWindow::saveFailureAndCancel()
{
    Fixture f;
    // An empty path stands for a cancelled dialog: nothing is written and nothing is reported.
    f.window.setSavePathAsker([](QWidget*, const QString&) { return QString(); });
    f.window.SpeichernClick();
    QVERIFY(f.messages.entries.isEmpty());

    // The folder fehlt is never made, so writing into it fails.
    const QString path = f.dir.filePath(u"fehlt/p.rtf"_s);
    f.window.setSavePathAsker([&](QWidget*, const QString&) { return path; });
    f.window.SpeichernClick();
    QCOMPARE(f.messages.errors(),
             QStringList{u"Die Datei \""_s + path +
                         u"\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                         u"- Ungültiger Ordner oder Dateiname\r\n"
                         u"- Fehlende Schreibzugriffsberechtigung im Netzwerk"_s});
    // A failed save leaves the protocol as it was.
    QCOMPARE(f.window.markup(), kProtocol);
}

void TestProtocolWindow::copyPutsRichAndPlainText()
{
    Fixture f;
    // Cleared first, so old clipboard data cannot make the checks pass.
    QGuiApplication::clipboard()->clear();
    button(&f.window, u"In Zwischenablage kopieren"_s)->click();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text(), f.window.textBox()->toPlainText());
    QVERIFY(data->text().contains(u"Teilnehmername:\tJörg"_s));
    // The RTF flavour is stored under the text/rtf type and matches the saved-file rendering of
    // the same markup.
    QCOMPARE(data->data(u"text/rtf"_s), ProtocolAsRtf(kProtocol));
    QVERIFY(data->hasHtml());
    QTextDocument fromHtml;
    // The HTML flavour, read back into a document, gives the same plain text as the window.
    fromHtml.setHtml(data->html());
    QCOMPARE(fromHtml.toPlainText(), f.window.textBox()->toPlainText());
    // Copying works without selecting all the text, so no selection is left behind.
    QVERIFY(!f.window.textBox()->textCursor().hasSelection());
}

void TestProtocolWindow::printsToPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (package poppler-utils) is not installed; scripts/test installs it");
    Fixture f;
    f.window.AddComment(u"Gedruckter Kommentar"_s);
    // PrintTo writes into a PDF file, whose text is then read back by an outside program.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = f.dir.filePath(u"druck.pdf"_s);
    printer.setOutputFileName(pdf);
    f.window.PrintTo(printer);
    // The print job is named after the window title.
    QCOMPARE(printer.docName(), u"Übungsprotokoll"_s);

    // -layout keeps each line's order on the page; "-" sends the text to standard output.
    const lwtest::Run run = lwtest::runProgram(pdftotext, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errText()));
    const QString text = QString::fromUtf8(run.out);
    for (const QString& expected :
         {u"Übungsprotokoll"_s, u"Jörg"_s, u"00:12 - RICHTIG - \"Fuchs\""_s, u"Kommentar"_s,
          u"Gedruckter Kommentar"_s}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + u" missing in:\n"_s + text));
    }
    // pdfinfo's report on the file must also contain the job name set by PrintTo.
    const lwtest::Run info =
        lwtest::runProgram(QStandardPaths::findExecutable(u"pdfinfo"_s), {pdf});
    QVERIFY(QString::fromUtf8(info.out).contains(u"Übungsprotokoll"_s));
}

void TestProtocolWindow::mailsASavedCopy_data()
{
    // series chooses which of the two mail bodies is expected.
    QTest::addColumn<bool>("series");
    QTest::addColumn<QString>("body");
    QTest::newRow("topic document")
        << false << u"Anbei Lernwerk-Übungsprotokoll zu Themendokument: Wald tiere.lwd\r\n"_s;
    QTest::newRow("series") << true << u"Anbei Lernwerk-Übungsprotokoll zur Übungsserie\r\n"_s;
}

void TestProtocolWindow::mailsASavedCopy()
{
    QFETCH(bool, series);
    QFETCH(QString, body);
    Fixture f;
    f.window.setSeries(series);
    // A folder with a blank and a comma: the quoted list keeps the path whole.
    const QString folder = f.dir.filePath(u"Meine Protokolle, alt"_s);
    QVERIFY(QDir().mkpath(folder));
    // Overrides the fixture's folder, so only this folder is searched for the copy.
    f.window.setProtocolFolder(folder);
    f.window.AddComment(u"Bitte ansehen"_s);
    button(&f.window, u"Per E-Mail versenden"_s)->click();

    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The copy's name is a fixed prefix, a group of eight digits, a group of six digits and -0
    // before .rtf.
    QVERIFY2(QRegularExpression(u"^email-lwdprotokoll-\\d{8}-\\d{6}-0\\.rtf$"_s)
                 .match(files[0])
                 .hasMatch(),
             qPrintable(files[0]));
    const QString path = QDir(folder).filePath(files[0]);
    // The copy is written from the current markup, so it holds the comment added above.
    QCOMPARE(lwtest::readFile(path), ProtocolAsRtf(f.window.markup()));
    QCOMPARE(f.mail.mails.size(), 1);
    QCOMPARE(f.mail.mails[0].subject, u"Lernwerk-Übungsprotokoll"_s);
    QCOMPARE(f.mail.mails[0].body, body);
    // The mail program receives the full path of the saved copy as its only attachment.
    QCOMPARE(f.mail.mails[0].attachments, QStringList{path});
    // Success is reported with exactly one message.
    QCOMPARE(f.messages.entries.size(), 1);
    QVERIFY(f.messages.entries[0].text.startsWith(
        u"Die Nachricht wurde dem E-Mail-Programm erfolgreich übermittelt."_s));
}

void TestProtocolWindow::mailStopsWhenTheCopyCannotBeSaved()
{
    Fixture f;
    // A file stands where the folder would have to be made.
    QVERIFY(!lwtest::writeFile(f.dir.filePath(u"datei"_s), "x").isEmpty());
    // A folder below a plain file can never be made, so saving the copy must fail.
    f.window.setProtocolFolder(f.dir.filePath(u"datei/fehlt"_s));
    f.window.EMailClick();
    // Once the copy is not saved, no mail is handed on.
    QVERIFY(f.mail.mails.isEmpty());
    QCOMPARE(f.messages.errors().size(), 1);
    // The one error names a file inside the intended folder and adds the hint to the folder
    // setting.
    QVERIFY(
        f.messages.errors()[0].startsWith(u"Die Datei \""_s + f.dir.filePath(u"datei/fehlt/"_s)));
    QVERIFY(f.messages.errors()[0].endsWith(
        u"\r\n\r\nDas Übungsprotokoll konnte nicht für den E-Mail-Versand zwischengespeichert "
        u"werden. Überprüfen Sie die Einstellungen unter \"Optionen | Ordner für Protokolle und "
        u"Bestenlisten\"."_s));
}

void TestProtocolWindow::mailOnAFreshInstallationMakesTheFolder()
{
    // Nothing of the program folder exists yet; the desktop's mail program is a stand-in
    // that writes down what it was handed.
    QTemporaryDir dir;
    // Neither prog nor protokolle exists yet; the path ends in a slash.
    const QString folder = dir.filePath(u"prog/protokolle/"_s);
    const QString log = dir.filePath(u"xdg-email.log"_s);
    lwtest::StandInPrograms programs;
    QVERIFY(programs.addLogging(u"xdg-email"_s, log, 0));
    lwtest::RecordingMessages messages;
    XdgMailHandOff mail;
    // This window uses the real hand-off, which runs xdg-email, in place of the recorder.
    TUebProtokollForm window{messages, mail, folder, u"/home/lehrer/a.lwd"_s, false};
    window.SetMarkup(kProtocol);

    window.EMailClick();

    QVERIFY(QFileInfo(folder).isDir());
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The log holds one argument per line; the one after --attach is the attached file.
    const QStringList handed = QString::fromLocal8Bit(lwtest::readFile(log)).split(u'\n');
    const int attach = handed.indexOf(u"--attach"_s);
    QVERIFY(attach >= 0);
    // The attachment is the single copy in the folder that EMailClick had to make.
    QCOMPARE(handed.value(attach + 1), QDir(folder).filePath(files[0]));
    QVERIFY(messages.errors().isEmpty());
}

void TestProtocolWindow::escapeCloses()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The close button holds the focus as soon as the window is shown.
    QCOMPARE(QApplication::focusWidget(), f.window.closeButton());
    // Escape is sent to the read-only text box, and the window still closes.
    QTest::keyClick(f.window.textBox(), Qt::Key_Escape);
    QVERIFY(!f.window.isVisible());
    f.window.show();
    // Reopened and closed again, this time through the Schließen button.
    button(&f.window, u"Schließen"_s)->click();
    QVERIFY(!f.window.isVisible());
    QCOMPARE(f.window.markup(), kProtocol); // it keeps its protocol for reopening
}

// QTEST_MAIN sets up a full application object, which the widgets and the clipboard need.
QTEST_MAIN(TestProtocolWindow)
#include "tst_protocolwindow.moc"
