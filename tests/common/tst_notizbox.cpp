// The note box: its lists and what they change, the reset on each activation, the
// questions before deleting and replacing, loading rich and plain text, saving, copying
// and printing the note.
#include "common/rtfreader.h"
#include "common/ui/tnotizboxform.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"
#include "support/tempfiles.h"
#include "support/wordprocessor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;
using Answer = Messages::Answer;
using lwtest::RecordingMessages;

// Registering Answer as a metatype lets QTest::addColumn<Answer> and QFETCH carry it in the data
// rows of deleteAsks and fromFile.
Q_DECLARE_METATYPE(lw::Messages::Answer)

namespace {

// This is the exact question the tests expect before a non-empty note is replaced from a file. The
// \r\n is part of the compared text, so messages.texts() must match it character for character.
const QString kErsetzen = u"Der aktuelle Text wird durch den Inhalt der zu öffnenden Datei "
                          u"ersetzt.\r\nMöchten Sie fortfahren?"_s;

// Collects every item text of a combo box in index order, so a whole list can be checked with one
// QCOMPARE against range().
QStringList entries(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

// Builds the decimal strings from `from` up to and including `to`. For example, range(250, 1200,
// 50) gives 20 entries, "250" through "1200". It gives an empty list when from > to. step must be
// positive, or the loop never ends.
QStringList range(int from, int to, int step)
{
    QStringList out;
    for (int v = from; v <= to; v += step)
        out.append(QString::number(v));
    return out;
}

// The format at the first occurrence of word in the note.
QTextCharFormat formatOf(QTextEdit* note, const QString& word)
{
    // When the word is absent, find returns a null cursor and a default QTextCharFormat comes
    // back. A check on a missing word then fails on its values instead of crashing.
    QTextCursor found = note->document()->find(word);
    if (found.isNull())
        return {};
    // charFormat() reports the format of the character before the cursor, so the +1 reads the
    // word's first character. For "Notiz" at position 0, the cursor sits at 1 and yields the
    // format of "N".
    QTextCursor at(note->document());
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

} // namespace

// QtTest runs each private slot as one test, and each _data slot supplies rows to the slot of the
// same name without the suffix.
class TestNotizbox : public QObject {
    Q_OBJECT
private slots:
    // Tests show, hide and close the box repeatedly. With quitting on the last closed window
    // switched off, none of that ends the application while later tests still need it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void listsAndTheirEffect();
    void everyActivationResetsSizeAndFont();
    void deleteAsks_data();
    void deleteAsks();
    void fromFile_data();
    void fromFile();
    void tooLargeFileIsRefused();
    void savedNoteReadsBack();
    void copyTakesTheWholeNote();
    void printsToPdf();
    void escapeHidesAndKeepsTheNote();
};

void TestNotizbox::listsAndTheirEffect()
{
    RecordingMessages messages;
    // The second argument is a callback that returns the font family. Here every showing gets
    // Arial.
    TNotizboxForm box(messages, [] { return u"Arial"_s; });
    QCOMPARE(box.windowTitle(), u"Notizbox"_s);
    // The expected lists are font sizes 10 to 20 in steps of 1 (11 entries), widths 250 to 1200,
    // and heights 350 to 1000, both in steps of 50.
    QCOMPARE(entries(box.fontSizeList()), range(10, 20, 1));
    QCOMPARE(entries(box.widthList()), range(250, 1200, 50));
    QCOMPARE(entries(box.heightList()), range(350, 1000, 50));
    QCOMPARE(box.fontSizeList()->currentText(), u"12"_s);
    QCOMPARE(box.widthList()->currentText(), u"400"_s);
    QCOMPARE(box.heightList()->currentText(), u"350"_s);

    // Showing applies the selected width and height, so the window must come up at the default
    // choices, 400 by 350.
    box.ShowNotizbox();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(400, 350));
    // it comes to the front with the keys
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // The text is set after showing. Changing the size list must then reformat text already in the
    // note, in every block, which is why both lines are checked.
    box.note()->setPlainText(u"erste Zeile\nzweite Zeile"_s);
    box.fontSizeList()->setCurrentText(u"18"_s);
    QCOMPARE(formatOf(box.note(), u"erste"_s).fontPointSize(), 18.0);
    QCOMPARE(formatOf(box.note(), u"zweite"_s).fontPointSize(), 18.0);
    // Choosing a width and a height resizes the shown window directly, with no further call.
    box.widthList()->setCurrentText(u"700"_s);
    box.heightList()->setCurrentText(u"500"_s);
    QCOMPARE(box.size(), QSize(700, 500));
}

void TestNotizbox::everyActivationResetsSizeAndFont()
{
    RecordingMessages messages;
    QString font = u"Liberation Sans"_s;
    // The lambda captures font by reference, so changing the local between showings stands for
    // another document. The form must ask the callback again on each showing.
    TNotizboxForm box(messages, [&font] { return font; });
    box.note()->setPlainText(u"Notiz"_s);
    box.ShowNotizbox();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(formatOf(box.note(), u"Notiz"_s).fontFamilies().toStringList().value(0),
             u"Liberation Sans"_s);
    // The box is resized by hand and hidden here. The next ShowNotizbox must still restore 400 by
    // 350.
    box.resize(900, 900);
    box.hide();

    // Another document with another font: the next showing follows it.
    font = u"Liberation Serif"_s;
    box.ShowNotizbox();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(400, 350));
    QCOMPARE(formatOf(box.note(), u"Notiz"_s).fontFamilies().toStringList().value(0),
             u"Liberation Serif"_s);
    // After showing, the keyboard focus is expected on the widget whose object name is
    // SchliessenBtn.
    QVERIFY(box.focusWidget());
    QCOMPARE(box.focusWidget()->objectName(), u"SchliessenBtn"_s);
}

void TestNotizbox::deleteAsks_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("left");
    // Answering Yes empties the note, and answering No leaves "Bleibt" in place.
    QTest::newRow("yes empties") << Answer::Yes << QString();
    QTest::newRow("no keeps") << Answer::No << u"Bleibt"_s;
}

void TestNotizbox::deleteAsks()
{
    QFETCH(Answer, answer);
    QFETCH(QString, left);
    RecordingMessages messages;
    // The single queued answer is what the delete question receives. texts() afterwards lists the
    // questions that were asked.
    messages.answers = {answer};
    // An empty font callback is enough here, because this box is never shown.
    TNotizboxForm box(messages, {});
    box.note()->setPlainText(u"Bleibt"_s);
    box.LoeschenClick();
    QCOMPARE(messages.texts(), QStringList{u"Notiz wirklich löschen?"_s});
    QCOMPARE(box.note()->toPlainText(), left);
}

void TestNotizbox::fromFile_data()
{
    QTest::addColumn<QString>("noteBefore");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("dialogOpened");
    QTest::addColumn<QString>("noteAfter");
    QTest::addColumn<QString>("boldWord"); // a word that must come in bold, if any

    // Colour table entry 1 is pure red, "fett" sits in a bold group, "rot" uses colour 1, and \par
    // starts the second paragraph. The \par is where the newline in the expected plain text comes
    // from.
    const QByteArray rtf = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}normal {\\b fett} "
                           "{\\cf1 rot}\\par zweite}";
    QTest::newRow("empty note asks nothing")
        << QString() << QList<Answer>{} << rtf << QStringList{} << true
        << u"normal fett rot\nzweite"_s << u"fett"_s;
    // A non-empty note must ask kErsetzen before anything is loaded. If the answer is No, the file
    // dialog is never asked for and "alt" stays.
    QTest::newRow("text in the note, yes")
        << u"alt"_s << QList<Answer>{Answer::Yes} << rtf << QStringList{kErsetzen} << true
        << u"normal fett rot\nzweite"_s << u"fett"_s;
    QTest::newRow("text in the note, no")
        << u"alt"_s << QList<Answer>{Answer::No} << rtf << QStringList{kErsetzen} << false
        << u"alt"_s << QString();
    // Content that is not read as RTF is inserted literally, so control words like {\b stay
    // visible, and \r\n becomes a single newline.
    QTest::newRow("plain utf-8 text") << QString() << QList<Answer>{}
                                      << QByteArray("Grüße\r\n{\\b nicht fett}") << QStringList{}
                                      << true << u"Grüße\n{\\b nicht fett}"_s << QString();
    // These bytes are not valid UTF-8, and the row expects them to be read as Windows-1252.
    QTest::newRow("plain windows-1252 text")
        << QString() << QList<Answer>{} << QByteArray("Gr\xFC\xDF\x65 \x80") << QStringList{}
        << true << u"Grüße €"_s << QString();
}

void TestNotizbox::fromFile()
{
    QFETCH(QString, noteBefore);
    QFETCH(QList<Answer>, answers);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, questions);
    QFETCH(bool, dialogOpened);
    QFETCH(QString, noteAfter);
    QFETCH(QString, boldWord);

    QTemporaryDir dir;
    // The file name contains a blank, so the path passed back from the asker includes a space. An
    // empty result from writeFile stops the test at once.
    const QString path = lwtest::writeFile(dir.filePath(u"notiz datei.txt"_s), file);
    QVERIFY(!path.isEmpty());
    RecordingMessages messages;
    messages.answers = answers;
    TNotizboxForm box(messages, {});
    box.note()->setPlainText(noteBefore);
    QString askedTitle;
    // The open-path asker stands in for the file dialog and records its title. An empty askedTitle
    // therefore means no dialog was requested.
    box.setOpenPathAsker([&](QWidget*, const QString& title) {
        askedTitle = title;
        return path;
    });
    box.AusDateiClick();
    QCOMPARE(messages.texts(), questions);
    QCOMPARE(!askedTitle.isEmpty(), dialogOpened);
    if (dialogOpened)
        QCOMPARE(askedTitle, u"Text- oder RTF-Datei öffnen"_s);
    QCOMPARE(box.note()->toPlainText(), noteAfter);
    // Only rows that load the RTF sample check formats: bold "fett", normal "normal" and red "rot"
    // must survive loading.
    if (!boldWord.isEmpty()) {
        QCOMPARE(formatOf(box.note(), boldWord).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatOf(box.note(), u"normal"_s).fontWeight(), int(QFont::Normal));
        QCOMPARE(formatOf(box.note(), u"rot"_s).foreground().color(), QColor(255, 0, 0));
    }
}

void TestNotizbox::tooLargeFileIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"gross.txt"_s);
    QFile big(path);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // This file is one byte larger than 20 * 1024 * 1024 = 20 971 520 bytes. resize extends it
    // without writing the content byte by byte.
    QVERIFY(big.resize(20 * 1024 * 1024 + 1));
    big.close();
    RecordingMessages messages;
    TNotizboxForm box(messages, {});
    box.note()->setPlainText(u"bleibt"_s);
    // LoadFile reports refusal by returning false. Exactly one message, naming the quoted path,
    // must appear, and the note keeps its previous text.
    QVERIFY(!box.LoadFile(path));
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().constFirst().startsWith(u"Die Datei \""_s + path +
                                                      u"\" kann nicht gelesen werden."_s),
             qPrintable(messages.texts().constFirst()));
    QCOMPARE(box.note()->toPlainText(), u"bleibt"_s);
}

void TestNotizbox::savedNoteReadsBack()
{
    QTemporaryDir dir;
    RecordingMessages messages;
    TNotizboxForm box(messages, [] { return u"Arial"_s; });
    // Inserting with explicit character formats gives three runs: bold, plain, and italic blue. A
    // second block then adds characters outside ASCII, which must come back unchanged.
    QTextCursor cursor(box.note()->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italicBlue;
    italicBlue.setFontItalic(true);
    italicBlue.setForeground(QColor(0, 0, 200));
    cursor.insertText(u"Fett"_s, bold);
    cursor.insertText(u" und "_s, QTextCharFormat());
    cursor.insertText(u"blau kursiv"_s, italicBlue);
    cursor.insertBlock();
    cursor.insertText(u"Grüße € Ω"_s, QTextCharFormat());
    const QString path = dir.filePath(u"notiz.rtf"_s);
    QString title;
    box.setSavePathAsker([&](QWidget*, const QString& t) {
        title = t;
        return path;
    });
    // An empty message list afterwards means saving went through without any warning or question.
    box.SpeichernClick();
    QCOMPARE(title, u"Notiz in Datei speichern"_s);
    QCOMPARE(messages.texts(), QStringList());

    // Loaded into a fresh note, the formats come back.
    TNotizboxForm again(messages, {});
    // A second form with an empty font callback loads the saved file. The text, both blocks, and
    // each run's weight, italic and colour must match what was written.
    QVERIFY(again.LoadFile(path));
    QCOMPARE(again.note()->toPlainText(), u"Fett und blau kursiv\nGrüße € Ω"_s);
    QCOMPARE(formatOf(again.note(), u"Fett"_s).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatOf(again.note(), u"und"_s).fontWeight(), int(QFont::Normal));
    QVERIFY(formatOf(again.note(), u"kursiv"_s).fontItalic());
    QCOMPARE(formatOf(again.note(), u"kursiv"_s).foreground().color(), QColor(0, 0, 200));

    // The saved file is also checked by an external word processor. This part is skipped when that
    // program is not available.
    if (!lwtest::HaveWordProcessor())
        QSKIP("soffice (package libreoffice-writer-nogui) is not installed; scripts/test "
              "installs it");
    QString error;
    const QString text = lwtest::RtfAsPlainText(path, dir.path(), &error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    // The converter's plain text ends with a newline after the last paragraph, which the expected
    // string includes.
    QCOMPARE(text, u"Fett und blau kursiv\nGrüße € Ω\n"_s);
}

void TestNotizbox::copyTakesTheWholeNote()
{
    RecordingMessages messages;
    TNotizboxForm box(messages, {});
    box.note()->setPlainText(u"eins\nzwei"_s);
    // The caret stands at position 2 with nothing selected. Copying must still take the whole note
    // and leave no selection behind.
    QTextCursor c = box.note()->textCursor();
    c.setPosition(2);
    box.note()->setTextCursor(c);
    QGuiApplication::clipboard()->clear();
    box.ZwischenablageClick();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"eins\nzwei"_s);
    QVERIFY(!box.note()->textCursor().hasSelection());

    // And back in at the caret, replacing the selection.
    QGuiApplication::clipboard()->setText(u"NEU"_s);
    // Positions 0 to 4 select "eins", so pasting "NEU" replaces only that word and keeps the
    // second line.
    QTextCursor sel = box.note()->textCursor();
    sel.setPosition(0);
    sel.setPosition(4, QTextCursor::KeepAnchor);
    box.note()->setTextCursor(sel);
    box.AusZwischenablageClick();
    QCOMPARE(box.note()->toPlainText(), u"NEU\nzwei"_s);
}

void TestNotizbox::printsToPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    // The PDF is read back with pdftotext. Without that tool the test cannot verify the output, so
    // it is skipped.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (package poppler-utils) is not installed");
    QTemporaryDir dir;
    RecordingMessages messages;
    TNotizboxForm box(messages, {});
    box.note()->setPlainText(u"Hausaufgabe: Seite 42, Aufgabe 3"_s);
    // A QPrinter set to PdfFormat with an output file name writes to that file instead of a
    // device, so PrintTo can be checked without a printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(u"notiz.pdf"_s);
    printer.setOutputFileName(pdf);
    box.PrintTo(printer);
    // PrintTo is expected to set the printer's document name to "Notiz".
    QCOMPARE(printer.docName(), u"Notiz"_s);
    // The "-" argument makes pdftotext write the text to standard output. The run is limited to
    // 30000 ms.
    const lwtest::Run run = lwtest::runProgram(pdftotext, {pdf, u"-"_s}, 30000);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(QString::fromUtf8(run.out).contains(u"Hausaufgabe: Seite 42, Aufgabe 3"_s),
             run.out.constData());
}

void TestNotizbox::escapeHidesAndKeepsTheNote()
{
    RecordingMessages messages;
    TNotizboxForm box(messages, {});
    box.ShowNotizbox();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.note()->setPlainText(u"bleibt"_s);
    // Escape goes to whatever widget has the focus. QTRY_VERIFY polls because the box may be
    // hidden only after the event loop has run.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!box.isVisible());
    box.ShowNotizbox();
    QVERIFY(box.isVisible());
    QCOMPARE(box.note()->toPlainText(), u"bleibt"_s);
}

QTEST_MAIN(TestNotizbox)
#include "tst_notizbox.moc"
