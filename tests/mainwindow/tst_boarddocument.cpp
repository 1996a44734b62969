// Board sheets as the main window's Document: a new sheet, saving a board as a
// document and opening it again, leaving the board, and the chronicle question at the
// end of the program.
#include "../document/testhost.h"
#include "board/boardtools.h"
#include "document/documentreader.h"
#include "document/documenthost.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "editors/singlequestionlayout.h"
#include "mainstatefixture.h"
#include "mainwindow/mainstate.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"

#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

namespace {

const QRgb kRot = qRgb(255, 0, 0);

// One program run on a throw-away installation with in-memory settings and secrets. messages
// records every question and note and replies from its scripted answers.
struct Program {
    lwtest::Installation inst;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages messages;
    std::unique_ptr<lw::MainState> state;

    // start must run before state is used; it reads all settings, then applies an empty command
    // line, in that order.
    lw::MainState& start()
    {
        state = std::make_unique<lw::MainState>(messages, store, secrets, inst.folders());
        state->ReadAllSettings();
        state->ApplyCommandLine({}, {});
        return *state;
    }
};

// A 300×200 sheet of one colour, white by default; tests check this size after saving and reading
// back.
QImage sheet(QRgb colour = qRgb(255, 255, 255))
{
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A single-question document of `count` questions as the editor's OK makes it, written
// to path.
QString writeQuestions(const QString& path, int count)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(sheet());
    lw::SingleQuestionEdit edit;
    QStringList lines;
    // Each question line is "Frage n? // n", joined with CR LF; count 3 gives three lines.
    for (int i = 1; i <= count; ++i)
        lines.append(u"Frage %1? // %1"_s.arg(i));
    edit.text = lines.join(u"\r\n"_s);
    edit.margins = lw::DefaultMargins(lw::kDokTypEinzelfragen);
    lw::DocumentHost host(lw::RunDocumentLayout);
    // Committing through a host that runs the document layout builds the document the way the
    // editor's OK does.
    lw::CommitSingleQuestionEdit(doc, edit, host);
    doc.Header.Titel = u"Fragen"_s;
    RecordingMessages messages;
    // Only WriteDocument's result decides success; messages from the write are not checked here.
    return lw::WriteDocument(doc, path, messages) ? path : QString();
}

} // namespace

class TestBoardDocument : public QObject {
    Q_OBJECT

private slots:
    void newSheetIsAnUnchangedDocumentDrawnWithThePen();
    void boardSavedAsDocumentReopensWithItsDrawings();
    void leavingTheBoardOpensTheDocumentShownBefore();
    void leavingTheBoardShowsTheQuestionShownBefore_data();
    void leavingTheBoardShowsTheQuestionShownBefore();
    void chronicleQuestionAtTheEnd_data();
    void chronicleQuestionAtTheEnd();
};

void TestBoardDocument::newSheetIsAnUnchangedDocumentDrawnWithThePen()
{
    Program program;
    lw::MainState& state = program.start();
    // The hand tool and the rectangle pen are chosen first, to see which of them a new sheet
    // replaces.
    state.SelectTool(lw::kWerkzeugHand);
    state.board().board.choice.pen = lw::kStiftRechteck;
    state.ShowBoardSheet(sheet(), u"Neuer Tafelanschrieb"_s);
    const lw::Document& doc = state.document();
    QCOMPARE(doc.Header.Titel, u"Neuer Tafelanschrieb"_s);
    QVERIFY(!doc.Header.Geaendert);
    QVERIFY(doc.Objektliste.isEmpty());
    QCOMPARE(doc.Basisbild.size(), QSize(300, 200));
    // A board sheet has no extended margins: RandErw equals a default RandTyp.
    QCOMPARE(doc.Header.RandErw, lw::RandTyp{});
    // The hand gives way to the freehand pen; a drawing tool stays as it is.
    QCOMPARE(state.view().tool, lw::kWerkzeugStift);
    QCOMPARE(state.board().board.choice.tool, lw::kWerkzeugStift);
    QCOMPARE(state.board().board.choice.pen, lw::kStiftFreihand);
    // Second round: a drawing tool, the eraser, and a non-freehand pen are chosen before the next
    // sheet, and both must stay.
    state.board().board.choice.pen = lw::kStiftEllipse;
    state.SelectTool(lw::kWerkzeugRadierer);
    state.ShowBoardSheet(sheet(), u"Neuer Tafelanschrieb"_s);
    QCOMPARE(state.view().tool, lw::kWerkzeugRadierer);
    QCOMPARE(state.board().board.choice.pen, lw::kStiftEllipse);
    // Nothing was asked: the caller asks before a sheet replaces the Document.
    QVERIFY(program.messages.entries.isEmpty());
}

void TestBoardDocument::boardSavedAsDocumentReopensWithItsDrawings()
{
    Program program;
    lw::MainState& state = program.start();
    state.ShowBoardSheet(sheet(), u"Tafelanschrieb Nr. 001 - 10:45 Uhr"_s);
    lw::Document& doc = state.document();
    // Margins, one covered field and one uncovered field are set so the test can tell what the
    // saved file keeps and what the window resets.
    doc.Header.RandErw = {0.1, 0.1, 0.1, 0.1};
    lw::ObjDataTyp field;
    field.Typ = lw::kTypAbfrageBeschriftung;
    field.Text = u"Rom"_s;
    field.Kx = field.Sx = 0.5;
    field.Ky = field.Sy = 0.5;
    doc.Objektliste.append(field);
    lw::ObjDataTyp open = field;
    open.Text = u"Paris"_s;
    open.Zustand = lw::kZustandAufgedeckt;
    doc.Objektliste.append(open);

    // The view with a drawing on it.
    QImage view = sheet();
    // One red pixel marks the drawing. The white pixel beside it after reading back shows that the
    // view image, not the bare sheet, became the saved picture.
    view.setPixel(10, 20, kRot);
    const QString path = program.inst.path(u"tafel/Erdkunde Rom.lwd"_s);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(state.SaveBoardAs(path, view));
    QVERIFY(program.messages.errors().isEmpty());
    // In the window the field is covered again.
    QCOMPARE(doc.Objektliste[0].Zustand, lw::kZustandVerdeckt);
    QCOMPARE(doc.Objektliste[1].Zustand, lw::kZustandAufgedeckt);
    // The title is taken from the file's base name, without folder or extension.
    QCOMPARE(doc.Header.Titel, u"Erdkunde Rom"_s);

    lw::Document back;
    TestHost host;
    QVERIFY(lw::ReadDocument(back, path, false, 0, program.messages, host));
    QCOMPARE(back.Header.Titel, u"Erdkunde Rom"_s);
    // The margins set before saving do not come back from the file.
    QCOMPARE(back.Header.RandErw, lw::RandTyp{});
    QCOMPARE(back.Basisbild.size(), QSize(300, 200));
    QCOMPARE(back.Basisbild.pixel(10, 20), kRot);
    QCOMPARE(back.Basisbild.pixel(11, 20), qRgb(255, 255, 255));
    QCOMPARE(back.Objektliste.size(), 2);
    QCOMPARE(back.Objektliste[0].Text, u"Rom"_s);
    QCOMPARE(back.Objektliste[0].Zustand, lw::kZustandVerdeckt);
}

void TestBoardDocument::leavingTheBoardOpensTheDocumentShownBefore()
{
    Program program;
    lw::MainState& state = program.start();
    const QString path = lwtest::writeDocument(program.inst.path(u"doks/Karte.lwd"_s), u"Karte"_s);
    QVERIFY(!path.isEmpty());
    QVERIFY(state.OpenDocument(path));
    // Two sheets in a row: the document to return to is the one before the first sheet, not the
    // first sheet.
    state.ShowBoardSheet(sheet(), u"Neuer Tafelanschrieb"_s);
    state.ShowBoardSheet(sheet(kRot), u"Neuer Tafelanschrieb"_s);
    state.LeaveBoard();
    QCOMPARE(state.document().Header.Titel, u"Karte"_s);
    QCOMPARE(QFileInfo(state.document().Header.Dateiname), QFileInfo(path));
}

void TestBoardDocument::leavingTheBoardShowsTheQuestionShownBefore_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("questionsAfter");
    QTest::addColumn<int>("expected");
    QTest::newRow("last of three") << 3 << 3 << 3;
    QTest::newRow("second of three") << 2 << 3 << 2;
    // The file lost a question while the board was shown: its last one.
    QTest::newRow("beyond the end") << 3 << 2 << 2;
}

void TestBoardDocument::leavingTheBoardShowsTheQuestionShownBefore()
{
    QFETCH(int, shown);
    QFETCH(int, questionsAfter);
    QFETCH(int, expected);
    Program program;
    lw::MainState& state = program.start();
    const QString path = program.inst.path(u"doks/Fragen.lwd"_s);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(!writeQuestions(path, 3).isEmpty());
    QVERIFY(state.OpenDocument(path));
    QCOMPARE(state.document().Header.AnzFrageNummern, 3);
    // The question shown when the board is entered is what LeaveBoard restores, limited to the
    // question count of the file as read again.
    state.view().currentQuestion = shown;
    state.ShowBoardSheet(sheet(), u"Neuer Tafelanschrieb"_s);
    // What the view holds as its question while the board is shown does not count.
    state.view().currentQuestion = 1;
    state.ShowBoardSheet(sheet(kRot), u"Neuer Tafelanschrieb"_s);
    // The file is rewritten while the board is shown, so LeaveBoard reads it anew; with shown 3
    // and questionsAfter 2, the result is question 2.
    QVERIFY(!writeQuestions(path, questionsAfter).isEmpty());
    state.LeaveBoard();
    QCOMPARE(state.document().Header.Titel, u"Fragen"_s);
    QCOMPARE(state.document().Header.AnzFrageNummern, questionsAfter);
    QCOMPARE(state.view().currentQuestion, expected);
}

void TestBoardDocument::chronicleQuestionAtTheEnd_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("kept");
    // Yes removes the chronicle picture and ends, No keeps it and ends, and Cancel keeps it and
    // the program runs on.
    QTest::newRow("yes") << int(Answer::Yes) << true << false;
    QTest::newRow("no") << int(Answer::No) << true << true;
    QTest::newRow("cancel") << int(Answer::Cancel) << false << true;
}

void TestBoardDocument::chronicleQuestionAtTheEnd()
{
    QFETCH(int, answer);
    Program program;
    lw::MainState& state = program.start();
    // The chronicle folder of a new account does not exist yet.
    const QString folder = state.settings().ChronikOrdner;
    QVERIFY(!folder.isEmpty());
    // Storing one sheet creates the chronicle entry that the closing question is about.
    const auto* entry =
        state.board().Store(sheet(), QDateTime::currentDateTime(), program.messages);
    QVERIFY(entry);
    const QString picture = entry->path;
    // The setting may be relative or absolute, so the entry's path is accepted against either form
    // of the folder.
    QVERIFY(picture.startsWith(QDir(folder).absolutePath()) || picture.startsWith(folder));

    // The single scripted answer replies to the one question RequestClose asks.
    program.messages.answers = {Answer(answer)};
    QTEST(state.RequestClose(), "ends");
    // Exactly one message appears, and its text begins with the number of stored screenshots, here
    // 1.
    QCOMPARE(program.messages.texts().size(), 1);
    QVERIFY(
        program.messages.texts().first().startsWith(u"1 Chronik-Screenshot wurde im Ordner "_s));
    QTEST(QFileInfo::exists(picture), "kept");
}

QTEST_MAIN(TestBoardDocument)
#include "tst_boarddocument.moc"
