// lwdtool render shows multiple-choice documents as the learning view does: the first
// question with its text answers covered, and one with picture answers uncovered.
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "editors/multiplechoice.h"
#include "support/imagecompare.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Text antialiasing may differ a little between machines; a line of text that moved by
// a pixel changes far more pixels than this.
constexpr int kTolerance = 48;
// The most pixels that may differ by more than kTolerance before the comparison fails; a picture
// with 60 such pixels still passes, one with 61 does not.
constexpr int kStrayPixels = 60;

// Gives an opaque RGB32 picture of w by h pixels in one colour, used both for the page background
// and for the picture answers.
QImage Filled(int w, int h, QColor colour)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Builds a new document on an 870 by 609 background that holds the given question twice, with the
// default margins of the multiple-choice type, and commits it through a host that runs the
// document layout so positions are set before the file is written.
lw::Document Choices(const lw::TMultipleChoiceObj& question)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(Filled(870, 609, QColor(0xF4, 0xF0, 0xE0)));
    lw::MultipleChoiceEdit edit;
    edit.questions = {question, question};
    edit.margins = lw::DefaultMargins(lw::kDokTypMultipleChoice);
    lw::DocumentHost host(lw::RunDocumentLayout);
    lw::CommitMultipleChoiceEdit(doc, edit, host);
    return doc;
}

// Each answer line begins with + or - and the lines are separated by CRLF; the third answer also
// carries a <br> inside it, so the render shows an answer broken over two lines.
lw::TMultipleChoiceObj TextAnswers()
{
    lw::TMultipleChoiceObj q;
    q.Fragetext = u"Welche Städte liegen an der Donau?"_s;
    q.Antworten = u"+ Wien\r\n- Prag\r\n+ Budapest<br>(Ungarn)\r\n- Rom"_s;
    q.Infotext = u"Die Donau fließt durch zehn Länder."_s;
    q.Linkdatei = u"https://example.org"_s;
    return q;
}

// Four 80 by 60 answer pictures in dark green, red, green and blue; i % 2 == 0 flags indices 0 and
// 2, the two green ones, as applicable, which matches the question text.
lw::TMultipleChoiceObj PictureAnswers()
{
    lw::TMultipleChoiceObj q;
    q.Fragetext = u"Welche Flächen sind grün?"_s;
    q.AntwortArt = lw::kAntwortArtBild;
    q.BildAntwAnz = 4;
    const QColor colours[] = {Qt::darkGreen, Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 4; ++i) {
        q.BildAntw[i] = Filled(80, 60, colours[i]).convertToFormat(QImage::Format_ARGB32);
        // BildAntwZutreffend is set per index, so index 0 (dark green) and index 2 (green) are
        // true, and indices 1 and 3 are false.
        q.BildAntwZutreffend[i] = i % 2 == 0;
    }
    return q;
}

} // namespace

class TestChoiceRender : public QObject {
    Q_OBJECT

private slots:
    void matchesTheGoldenPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("text answers") << u"choice_text"_s << false;
        QTest::newRow("picture answers") << u"choice_pictures"_s << true;
    }
    // Writes the document to a temporary .lwd file, has the lwdtool program render it to a PNG,
    // and compares that PNG with the stored golden picture of the same name.
    void matchesTheGoldenPicture()
    {
        QFETCH(QString, name);
        QFETCH(bool, pictures);
        QTemporaryDir dir;
        const QString file = dir.filePath(name + u".lwd"_s);
        const QString out = dir.filePath(name + u".png"_s);
        lwtest::RecordingMessages messages;
        // The row's bool chooses the question: false gives text answers, true gives picture
        // answers.
        lw::Document doc = Choices(pictures ? PictureAnswers() : TextAnswers());
        QVERIFY(lw::WriteDocument(doc, file, messages));
        // The render is asked for at 640 by 448, not at the background's 870 by 609, so the golden
        // pictures hold that output size.
        QStringList arguments{u"render"_s,  file,     u"--out"_s,    out,
                              u"--width"_s, u"640"_s, u"--height"_s, u"448"_s};
        // Only the picture row passes --uncover, which gives the two states named in the file's
        // heading comment.
        if (pictures)
            arguments << u"--uncover"_s;
        const lwtest::Run run = lwtest::runProgram(QStringLiteral(LWDTOOL_PATH), arguments);
        QCOMPARE(run.exitCode, 0);
        const QImage actual(out);
        QVERIFY(!actual.isNull());

        // LERNWERK_WRITE_GOLDEN=folder writes the pictures for a look before they replace
        // the stored ones.
        const QString writeTo = qEnvironmentVariable("LERNWERK_WRITE_GOLDEN");
        // The pictures are written before the golden picture is read, so a new golden set can be
        // produced even when the comparison below fails.
        if (!writeTo.isEmpty()) {
            QDir().mkpath(writeTo);
            QVERIFY(actual.save(writeTo + u'/' + name + u".png"_s));
        }
        const QImage golden(QStringLiteral(LERNWERK_GOLDEN_DIR "/") + name + u".png"_s);
        QVERIFY(!golden.isNull());
        // The sizes must match exactly before differing pixels are counted; a render at another
        // size fails here rather than in the pixel count.
        QCOMPARE(actual.size(), golden.size());
        const int differing = lwtest::differingPixels(actual, golden, kTolerance);
        QVERIFY2(differing <= kStrayPixels,
                 qPrintable(u"%1 pixels differ by more than %2"_s.arg(differing).arg(kTolerance)));
    }
};

QTEST_MAIN(TestChoiceRender)
#include "tst_choicerender.moc"
