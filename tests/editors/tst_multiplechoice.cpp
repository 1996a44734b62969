// Multiple-choice questions: the stored form of a question and its way back, the
// answers as the editor leaves them, the layout of text and picture answers, and the
// answer order of an exercise.
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "editors/layouts.h"
#include "editors/multiplechoice.h"
#include "editors/multiplechoicelayout.h"
#include "editors/singlequestionlayout.h"
#include "page/answerboxes.h"
#include "platform/random.h"
#include "support/recordingmessages.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a solid image in ARGB32 so that every picture the tests create has one fixed pixel format
// before any pixel comparison.
QImage Picture(int w, int h, QRgb colour)
{
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Starts a new document with an 870x609 white background and the multiple-choice default margins,
// then commits the questions through a host that runs the document layout. The tests below look up
// laid-out objects such as boxes, buttons and labels straight after this call.
lw::Document ChoiceDocument(const QList<lw::TMultipleChoiceObj>& questions)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(Picture(870, 609, 0xFFFFFFFF));
    lw::MultipleChoiceEdit edit;
    edit.questions = questions;
    edit.margins = lw::DefaultMargins(lw::kDokTypMultipleChoice);
    lw::DocumentHost host(lw::RunDocumentLayout);
    lw::CommitMultipleChoiceEdit(doc, edit, host);
    return doc;
}

// Answer lines carry a leading "+" or "-" sign, and lines are separated by CRLF in the inputs used
// here.
lw::TMultipleChoiceObj TextQuestion(const QString& text, const QString& answers)
{
    lw::TMultipleChoiceObj q;
    q.Fragetext = text;
    q.Antworten = answers;
    return q;
}

// Picture i is 40 + i pixels wide and gets its own colour, so a later test can tell which picture
// landed next to which box by its width.
lw::TMultipleChoiceObj PictureQuestion(const QList<bool>& applicable)
{
    lw::TMultipleChoiceObj q;
    q.Fragetext = u"Welches Bild?"_s;
    q.AntwortArt = lw::kAntwortArtBild;
    q.BildAntwAnz = int(applicable.size());
    for (int i = 0; i < applicable.size(); ++i) {
        q.BildAntwZutreffend[i] = applicable[i];
        q.BildAntw[i] = Picture(40 + i, 30, qRgba(10 * i, 100, 200, 255));
    }
    return q;
}

// Collects the Objektliste indices of one object kind. The default -2 means any question, because
// -1 is a real FrageNummer: the navigation buttons use it.
QList<int> Kind(const lw::Document& doc, qint32 typ, int frage = -2)
{
    QList<int> found;
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (doc.Objektliste[i].Typ == typ &&
            (frage == -2 || doc.Objektliste[i].FrageNummer == frage))
            found.append(i);
    return found;
}

QPointF At(const lw::ObjDataTyp& o)
{
    return {o.Kx, o.Ky};
}

// The tolerance is needed because layout positions come from sums such as 0.05 + 0.06 * i, which
// are not exact in floating point.
bool Same(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

// Both images are converted to ARGB32 first, so an image read back in another pixel format still
// compares by its pixels alone.
bool SamePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestMultipleChoice : public QObject {
    Q_OBJECT

private slots:
    // Each text field holds quotes, commas, CRLF or backslashes, so the stored comma-separated
    // form has to escape all of them to survive a file round trip. A second question checks how
    // picture answers are stored.
    void storedFormReadsBackThroughAFile()
    {
        lw::TMultipleChoiceObj q;
        q.Fragetext = u"Was sagt \"man\", wenn\r\nes regnet?"_s;
        q.Antworten = u"+ \"Schirm\", auf\r\n- Sonne, \"pur\""_s;
        q.Infotext = u"Info, \"mit\"\r\nZeile"_s;
        q.Linkdatei = u"C:\\Mein Ordner\\a,b.pdf"_s;
        q.Infotitel = u"Mehr, \"dazu\""_s;
        q.Linktitel = u"Zur\r\nSeite"_s;
        q.InfotitelCol = 0x010203;
        q.LinktitelCol = 0x040506;
        q.InfoHtgdCol = 0x070809;
        q.LinkHtgdCol = 0x0A0B0C;
        q.InfoDeck = 30;
        q.LinkDeck = 70;
        q.Fragebild = Picture(60, 40, 0xFF336699);
        lw::TMultipleChoiceObj pictures = PictureQuestion({true, false});

        // Question index 0 is stored as FrageNummer 1. Because this question has a Fragebild, it
        // is stored as kTypMCFrageMitBild. MCInfoLinkData packs the four colours and the two Deck
        // values in the field order InfotitelCol, LinktitelCol, InfoHtgdCol, LinkHtgdCol,
        // InfoDeck, LinkDeck.
        const lw::ObjDataTyp stored = lw::QuestionObject(q, 0);
        QCOMPARE(stored.Typ, lw::kTypMCFrageMitBild);
        QCOMPARE(stored.FrageNummer, 1);
        QCOMPARE(stored.Kx, -1.0);
        QCOMPARE(stored.Kennung, u"EUR"_s);
        QCOMPARE(stored.MCInfoLinkData,
                 (std::array<qint32, 6>{0x010203, 0x040506, 0x070809, 0x0A0B0C, 30, 70}));
        // Without a Fragebild the question is a plain kTypMCFrage. Its answer text is synthesised
        // with one "+ Bild" or "- Bild" line per picture, taken from the flags, and each line ends
        // in CRLF. AntwortAnz holds the picture count, 2.
        const lw::ObjDataTyp storedPictures = lw::QuestionObject(pictures, 1);
        QCOMPARE(storedPictures.Typ, lw::kTypMCFrage);
        QCOMPARE(storedPictures.AntwortAnz, 2);
        QCOMPARE(lw::ReadQuestionItems(storedPictures.Text)[lw::kItemAntworten],
                 u"+ Bild\r\n- Bild\r\n"_s);

        // The temporary directory and the file in it are removed when dir goes out of scope at the
        // end of the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"mc.lwd"_s);
        lwtest::RecordingMessages messages;
        lw::Document written = ChoiceDocument({q, pictures});
        QVERIFY(lw::WriteDocument(written, path, messages));
        lw::Document doc;
        lw::DocumentHost host(lw::RunDocumentLayout);
        QVERIFY(lw::ReadDocument(doc, path, false, 0, messages, host));
        const QList<lw::TMultipleChoiceObj> back = lw::QuestionsOf(doc);
        QCOMPARE(back.size(), 2);
        const lw::TMultipleChoiceObj& r = back[0];
        QCOMPARE(r.Fragetext, q.Fragetext);
        QCOMPARE(r.Antworten, q.Antworten);
        QCOMPARE(r.Infotext, q.Infotext);
        QCOMPARE(r.Linkdatei, q.Linkdatei);
        QCOMPARE(r.Infotitel, q.Infotitel);
        QCOMPARE(r.Linktitel, q.Linktitel);
        // The six values come back in the same order in which QuestionObject packed them.
        QCOMPARE((QList<qint32>{r.InfotitelCol, r.LinktitelCol, r.InfoHtgdCol, r.LinkHtgdCol,
                                r.InfoDeck, r.LinkDeck}),
                 (QList<qint32>{0x010203, 0x040506, 0x070809, 0x0A0B0C, 30, 70}));
        QVERIFY(SamePixels(r.Fragebild, q.Fragebild));
        const lw::TMultipleChoiceObj& p = back[1];
        QCOMPARE(p.AntwortArt, lw::kAntwortArtBild);
        QCOMPARE(p.BildAntwAnz, 2);
        QCOMPARE(p.BildAntwZutreffend[0], true);
        QCOMPARE(p.BildAntwZutreffend[1], false);
        QVERIFY(SamePixels(p.BildAntw[1], pictures.BildAntw[1]));
        // Read again, the layout has made the same objects anew.
        QCOMPARE(doc.Objektliste.size(), written.Objektliste.size());
        QCOMPARE(doc.Header.AnzFrageNummern, 2);
    }

    // ReadQuestionItems splits a comma-separated, quote-aware text into six items. Items that are
    // missing are filled in: the three after the question stay empty, the fifth becomes "Info" and
    // the sixth becomes "Link". Items given explicitly as empty stay empty, so in the "empty items
    // kept" row only the absent sixth item gets its default.
    void shortTextsAreFilledUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("question only")
            << u"\"Wie spät?\""_s << QStringList{u"Wie spät?"_s, {}, {}, {}, u"Info"_s, u"Link"_s};
        QTest::newRow("five items")
            << u"F,A,I,L,Titel"_s
            << QStringList{u"F"_s, u"A"_s, u"I"_s, u"L"_s, u"Titel"_s, u"Link"_s};
        QTest::newRow("empty items kept")
            << u"F,,,,,"_s << QStringList{u"F"_s, {}, {}, {}, {}, u"Link"_s};
        QTest::newRow("nothing") << QString() << QStringList{{}, {}, {}, {}, u"Info"_s, u"Link"_s};
    }
    void shortTextsAreFilledUp()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        const lw::QuestionItems read = lw::ReadQuestionItems(text);
        QCOMPARE(QStringList(read.cbegin(), read.cend()), items);
    }

    // The expected outputs show four rules. A line without a sign gains "+ ". A signed line such
    // as "+Berlin" is kept exactly as typed. Blank lines inside the text survive. The whole text
    // is trimmed, so whitespace alone becomes an empty string.
    void answersAreNormalised_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a bare answer applies") << u"Paris"_s << u"+ Paris"_s;
        QTest::newRow("signs stay, blank lines stay, the whole is trimmed")
            << u"\n  Paris  \r\n- Rom\r\n\r\n+Berlin\n\n"_s << u"+ Paris\r\n- Rom\r\n\r\n+Berlin"_s;
        QTest::newRow("empty") << u"  \n "_s << QString();
    }
    void answersAreNormalised()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(lw::NormaliseAnswers(typed), kept);
    }

    // Whitespace-only answers are stored as the single applicable answer "+ Antwort". The layout
    // places each answer's text object directly after its box in Objektliste, and boxes[0] + 1
    // relies on that pairing, as do the later tests.
    void emptyAnswersStoreOneApplicableAnswer()
    {
        lw::Document doc = ChoiceDocument({TextQuestion(u"Frage"_s, u"  \r\n "_s)});
        const QList<int> questions = Kind(doc, lw::kTypMCFrage);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(lw::ReadQuestionItems(doc.Objektliste[questions[0]].Text)[lw::kItemAntworten],
                 u"+ Antwort"_s);
        const QList<int> boxes = Kind(doc, lw::kTypMCAntwortBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(doc.Objektliste[boxes[0]].Text, u"+"_s);
        QCOMPARE(doc.Objektliste[boxes[0] + 1].Text, u"Antwort"_s);
    }

    void textAnswersAreLaidOutByTheMargins()
    {
        lw::TMultipleChoiceObj q =
            TextQuestion(u"Hauptstadt von Frankreich?"_s, u"+ Paris\r\n- Rom\r\n- Madrid"_s);
        q.Infotext = u"Mehr dazu"_s;
        q.Linkdatei = u"https://example.org"_s;
        lw::Document doc = ChoiceDocument({q, TextQuestion(u"Zwei"_s, u"+ ja"_s)});
        // L 0.05, T 0.04, R 0.05, B 0.045: the answers centre on 0.51.
        QCOMPARE(doc.Header.AnzFrageNummern, 2);
        QCOMPARE(doc.Header.DokTyp, lw::kDokTypMultipleChoice);
        // Worked example: the five navigation buttons step 0.06 from the left margin, so the last
        // one sits at x = 0.05 + 0.24 = 0.29. They share the row y = 1 - 0.045 - 0.03 = 0.925.
        // FrageNummer -1 means they belong to no single question.
        const QList<qint32> buttons{lw::kTypFrageErste, lw::kTypFrageZurueck, lw::kTypFrageVor,
                                    lw::kTypFrageLetzte, lw::kTypFrageZufall};
        for (int i = 0; i < 5; ++i) {
            const QList<int> found = Kind(doc, buttons[i]);
            QCOMPARE(found.size(), 1);
            const lw::ObjDataTyp& b = doc.Objektliste[found[0]];
            QVERIFY(Same(At(b), {0.05 + 0.06 * i, 1.0 - 0.045 - 0.03}));
            QCOMPARE(b.Ebene, 2);
            QCOMPARE(b.FrageNummer, -1);
        }
        const lw::ObjDataTyp& number = doc.Objektliste[Kind(doc, lw::kTypFrageBeschriftung, 1)[0]];
        QCOMPARE(number.Text, u"Frage Nr. 1 von 2"_s);
        QVERIFY(Same(At(number), {0.05, 0.05}));
        const lw::ObjDataTyp& text = doc.Objektliste[Kind(doc, lw::kTypMCFrageText, 1)[0]];
        QVERIFY(Same(At(text), {0.05, 0.12}));
        QCOMPARE(text.Fsize, 5);
        const lw::ObjDataTyp& info = doc.Objektliste[Kind(doc, lw::kTypMCInfopunkt, 1)[0]];
        QVERIFY(Same(At(info), {0.05, 0.2}));
        QCOMPARE(info.PktCap, u"Info"_s);
        QCOMPARE(info.HFarbe, 0xFD5F00);
        const lw::ObjDataTyp& link = doc.Objektliste[Kind(doc, lw::kTypMCLink, 1)[0]];
        QVERIFY(Same(At(link), {0.05 + 0.06, 0.2}));
        QCOMPARE(link.Text, u"https://example.org"_s);

        // Rows are 0.15 apart with the middle one on 0.51, giving 0.36, 0.51 and 0.66. Each text
        // object stands 0.06 to the right of its box, at x 0.23. Every box carries the answer
        // count of its question, 3.
        const QList<int> boxes = Kind(doc, lw::kTypMCAntwortBox, 1);
        QCOMPARE(boxes.size(), 3);
        const double rows[] = {0.36, 0.51, 0.66};
        for (int i = 0; i < 3; ++i) {
            const lw::ObjDataTyp& box = doc.Objektliste[boxes[i]];
            QVERIFY(Same(At(box), {0.17, rows[i]}));
            QCOMPARE(box.AntwortAnz, 3);
            QCOMPARE(box.Fsize, 4);
            QCOMPARE(box.KAusr, 1);
            // Only the first answer, "+ Paris", is applicable, so only box 0 gets
            // AnswerBoxPicture(true).
            QVERIFY(SamePixels(box.Bild, lw::AnswerBoxPicture(i == 0)));
            const lw::ObjDataTyp& answer = doc.Objektliste[boxes[i] + 1];
            QCOMPARE(answer.Typ, lw::kTypMCAntwortText);
            QVERIFY(Same(At(answer), {0.23, rows[i]}));
            QCOMPARE(answer.Fsize, 1);
        }
        QCOMPARE(doc.Objektliste[boxes[1] + 1].Text, u"Rom"_s);
        const lw::ObjDataTyp& ok = doc.Objektliste[Kind(doc, lw::kTypWeiterButton, 1)[0]];
        QCOMPARE(ok.Text, u"OK"_s);
        // The OK button sits one row step, 0.15, below the last answer: 0.66 + 0.15 = 0.81.
        QVERIFY(Same(At(ok), {0.17, 0.81}));
        // The second question has its own objects.
        QCOMPARE(Kind(doc, lw::kTypMCAntwortBox, 2).size(), 1);
        QCOMPARE(doc.Objektliste[Kind(doc, lw::kTypFrageBeschriftung, 2)[0]].Text,
                 u"Frage Nr. 2 von 2"_s);
    }

    // Four picture answers are placed in two columns, at x 0.10 and x 0.5, and in two rows, 0.41
    // and 0.61, whose mean is again 0.51. The list order fills the first column before the second.
    // Each picture stands 0.06 right of its box.
    void pictureAnswersStandInTwoColumns()
    {
        lw::Document doc = ChoiceDocument({PictureQuestion({true, false, true, false})});
        const QList<int> boxes = Kind(doc, lw::kTypMCAntwortBox, 1);
        QCOMPARE(boxes.size(), 4);
        const QPointF places[] = {{0.10, 0.41}, {0.10, 0.61}, {0.5, 0.41}, {0.5, 0.61}};
        for (int i = 0; i < 4; ++i) {
            const lw::ObjDataTyp& box = doc.Objektliste[boxes[i]];
            QVERIFY2(Same(At(box), places[i]), qPrintable(QString::number(i)));
            // The flags {true, false, true, false} make the even boxes applicable, which shows up
            // as "+" versus "-".
            QCOMPARE(box.Text, i % 2 == 0 ? u"+"_s : u"-"_s);
            const lw::ObjDataTyp& picture = doc.Objektliste[boxes[i] + 1];
            QCOMPARE(picture.Typ, lw::kTypMCAntwortBild);
            QVERIFY(Same(At(picture), places[i] + QPointF(0.06, 0)));
            QCOMPARE(picture.Fsize, 38);
            QCOMPARE(picture.MaxBreite, 0.3);
            // The width check, 40 + i, confirms that picture i stays paired with box i.
            QCOMPARE(picture.Bild.width(), 40 + i);
        }
        QVERIFY(Same(At(doc.Objektliste[Kind(doc, lw::kTypWeiterButton, 1)[0]]), {0.10, 0.79}));
    }

    // A question picture takes the left side at (0.05, 0.51) and pushes the answers to x 0.5. The
    // two rows stay 0.15 apart and centred on 0.51: 0.435 and 0.585.
    void aQuestionPictureMovesTheAnswers()
    {
        lw::TMultipleChoiceObj q = TextQuestion(u"Was zeigt das Bild?"_s, u"+ Haus\r\n- Baum"_s);
        q.Fragebild = Picture(200, 100, 0xFF808080);
        lw::Document doc = ChoiceDocument({q});
        const lw::ObjDataTyp& picture = doc.Objektliste[Kind(doc, lw::kTypMCFrageBild, 1)[0]];
        QVERIFY(Same(At(picture), {0.05, 0.51}));
        QCOMPARE(picture.MaxBreite, 0.4);
        QCOMPARE(picture.Fsize, 60);
        const QList<int> boxes = Kind(doc, lw::kTypMCAntwortBox, 1);
        QVERIFY(Same(At(doc.Objektliste[boxes[0]]), {0.5, 0.435}));
        QVERIFY(Same(At(doc.Objektliste[boxes[1]]), {0.5, 0.585}));
        QVERIFY(Same(At(doc.Objektliste[boxes[1] + 1]), {0.56, 0.585}));
    }

    // The expected font size drops as the question gets longer: 60 characters give 5, 84 give 3,
    // and 140 or more give -1.
    void longQuestionsShrink_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fsize");
        QTest::newRow("60") << 60 << 5;
        QTest::newRow("84") << 84 << 3;
        QTest::newRow("140") << 140 << -1;
        QTest::newRow("500") << 500 << -1;
    }
    void longQuestionsShrink()
    {
        QFETCH(int, length);
        QFETCH(int, fsize);
        // Blanks at the end do not count.
        lw::Document doc =
            ChoiceDocument({TextQuestion(QString(length, u'x') + u"   "_s, u"+ a"_s)});
        const lw::ObjDataTyp& text = doc.Objektliste[Kind(doc, lw::kTypMCFrageText)[0]];
        // The three trailing blanks are stripped before the text is stored, so the stored size
        // equals length.
        QCOMPARE(text.Text.size(), length);
        QCOMPARE(text.Fsize, fsize);
    }

    // Thirteen answers are stored unchanged, but only twelve text objects are laid out. A
    // lowercase "<br>" becomes CRLF in the laid-out text, while an uppercase "<BR>" is left as it
    // was typed.
    void answersBeyondTwelveAndLineBreaks()
    {
        QStringList lines;
        for (int i = 1; i <= 13; ++i)
            lines << u"+ Antwort %1"_s.arg(i);
        lines[0] = u"+ erste Zeile<br>zweite Zeile"_s;
        lines[1] = u"- bleibt<BR>so"_s;
        lw::Document doc = ChoiceDocument({TextQuestion(u"Viele"_s, lines.join(u"\r\n"_s))});
        const int question = Kind(doc, lw::kTypMCFrage)[0];
        QCOMPARE(lw::ReadQuestionItems(doc.Objektliste[question].Text)[lw::kItemAntworten],
                 lines.join(u"\r\n"_s));
        const QList<int> answers = Kind(doc, lw::kTypMCAntwortText);
        QCOMPARE(answers.size(), 12);
        QCOMPARE(doc.Objektliste[answers[0]].Text, u"erste Zeile\r\nzweite Zeile"_s);
        QCOMPARE(doc.Objektliste[answers[1]].Text, u"bleibt<BR>so"_s);
        QCOMPARE(doc.Objektliste[answers[11]].Text, u"Antwort 12"_s);
        // The box just before the first answer text reports 12, the number laid out, not the 13
        // that were stored.
        QCOMPARE(doc.Objektliste[answers[0] - 1].AntwortAnz, 12);
    }

    // The margins are NaN, negative, larger than the page and 1e300. On top of that there is a
    // picture question claiming 500 pictures with only two answer lines, a question with no text
    // at all, and kMaxQuestions further questions.
    void damagedQuestionsStayBounded()
    {
        lw::Document doc;
        doc.NewDocument();
        doc.Header.DokTyp = lw::kDokTypMultipleChoice;
        doc.Header.EinrueckRand = {qQNaN(), -5.0, 3.0, 1e300};
        // A picture question claiming 500 pictures, a text without items, and far more
        // questions than a class works through.
        lw::ObjDataTyp odd;
        odd.Typ = lw::kTypMCFrage;
        odd.Untertyp = lw::kAntwortArtBild;
        odd.AntwortAnz = 500;
        odd.Text = u"F,\"+ Bild\r\n- Bild\""_s;
        doc.Objektliste.append(odd);
        lw::ObjDataTyp bare;
        bare.Typ = lw::kTypMCFrageMitBild;
        doc.Objektliste.append(bare);
        for (int i = 0; i < lw::kMaxQuestions; ++i)
            doc.AddObject(lw::kTypMCFrage, 1, u"F,+a"_s, 0, -1, -1, -1, -1, i + 3);
        // There are kMaxQuestions + 2 questions in total, yet the layout numbers and reports only
        // kMaxQuestions of them.
        QCOMPARE(lw::MultipleChoiceLayout(doc, true), lw::kMaxQuestions);
        QCOMPARE(doc.Header.AnzFrageNummern, lw::kMaxQuestions);
        // Question 1 gets a box for each of its two answer lines rather than 500 boxes. The bare
        // question 2 gets the single applicable default answer.
        QCOMPARE(Kind(doc, lw::kTypMCAntwortBox, 1).size(), 2);
        QCOMPARE(Kind(doc, lw::kTypMCAntwortBox, 2).size(), 1);
        for (const lw::ObjDataTyp& o : std::as_const(doc.Objektliste))
            QVERIFY(std::isfinite(o.Kx) && std::isfinite(o.Ky));
        // QuestionsOf caps the claimed 500 pictures at kBildAntwAnzahl.
        QCOMPARE(lw::QuestionsOf(doc)[0].BildAntwAnz, lw::kBildAntwAnzahl);
    }

    // Two questions with five answers each are used, and the laid-out box positions are recorded
    // per question as their home places before shuffling.
    void theExerciseOrderIsAPermutationWithinEachQuestion()
    {
        const QString five = u"+ a\r\n- b\r\n+ c\r\n- d\r\n- e"_s;
        lw::Document doc =
            ChoiceDocument({TextQuestion(u"Eins"_s, five), TextQuestion(u"Zwei"_s, five)});
        QHash<int, QList<QPointF>> homes;
        for (int i : Kind(doc, lw::kTypMCAntwortBox))
            homes[doc.Objektliste[i].FrageNummer].append(At(doc.Objektliste[i]));

        // A fixed seed makes the shuffle repeatable, so the expectation that something moved holds
        // on every run.
        lw::SeededRandom random(7);
        lw::ArrangeMultipleChoiceAnswers(doc, random, true);
        bool moved = false;
        for (int frage = 1; frage <= 2; ++frage) {
            QList<QPointF> places;
            for (int i : Kind(doc, lw::kTypMCAntwortBox, frage)) {
                const lw::ObjDataTyp& box = doc.Objektliste[i];
                const lw::ObjDataTyp& answer = doc.Objektliste[i + 1];
                QVERIFY(Same(At(answer), At(box) + QPointF(0.06, 0)));
                places.append(At(box));
            }
            // The flag is combined over both questions because either one alone could land back in
            // its home order by chance.
            moved = moved || places != homes[frage];
            QCOMPARE(places.size(), homes[frage].size());
            // Each home place must appear exactly once, which together with the size check means
            // the places are a permutation of the homes within that question.
            for (const QPointF& home : std::as_const(homes[frage]))
                QCOMPARE(std::count_if(places.cbegin(), places.cend(),
                                       [&](QPointF p) { return Same(p, home); }),
                         1);
        }
        QVERIFY(moved);

        // As given, the answers keep their order; afterwards the boxes show the solution
        // again in Document order.
        lw::ResetAnswerBoxes(doc, 1);
        // After ResetAnswerBoxes(doc, 1), every box of question 1 has a two-character Text ending
        // in '-', is in state kZustandAufgedeckt and shows the unchecked picture. Question 2 is
        // left as it was.
        for (int i : Kind(doc, lw::kTypMCAntwortBox, 1)) {
            QCOMPARE(doc.Objektliste[i].Text.size(), 2);
            QCOMPARE(doc.Objektliste[i].Text[1], u'-');
            QCOMPARE(doc.Objektliste[i].Zustand, lw::kZustandAufgedeckt);
            QVERIFY(SamePixels(doc.Objektliste[i].Bild, lw::AnswerBoxPicture(false)));
        }
        QCOMPARE(doc.Objektliste[Kind(doc, lw::kTypMCAntwortBox, 2)[0]].Text, u"+"_s);
        lw::ShowAnswersInDocumentOrder(doc);
        QList<QPointF> back;
        for (int i : Kind(doc, lw::kTypMCAntwortBox, 1))
            back.append(At(doc.Objektliste[i]));
        // ShowAnswersInDocumentOrder puts question 1 back on its home places and restores the
        // solution, "+" with the checked picture, for the applicable first answer.
        QCOMPARE(back, homes[1]);
        QCOMPARE(doc.Objektliste[Kind(doc, lw::kTypMCAntwortBox, 1)[0]].Text, u"+"_s);
        QVERIFY(SamePixels(doc.Objektliste[Kind(doc, lw::kTypMCAntwortBox, 1)[0]].Bild,
                           lw::AnswerBoxPicture(true)));
        // With false as the last argument, the shuffle leaves question 2 in its home order.
        lw::ArrangeMultipleChoiceAnswers(doc, random, false);
        back.clear();
        for (int i : Kind(doc, lw::kTypMCAntwortBox, 2))
            back.append(At(doc.Objektliste[i]));
        QCOMPARE(back, homes[2]);
    }
};

QTEST_MAIN(TestMultipleChoice)
#include "tst_multiplechoice.moc"
