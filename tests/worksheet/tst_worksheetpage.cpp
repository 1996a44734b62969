/*
 * Checks the worksheet painter by painting documents into a recording device and asserting on what
 * was drawn: text positions, pixel sizes and colours, frames, lines and pictures. Each test builds
 * a document with the fixture builders, sets options through sheet(), paints with paint() and
 * inspects the recorded drawing, often comparing two paintings of one document under different
 * options. Other tests call the pure helpers directly: font size stepping and search, the options
 * string, the single-line text form and the recording frame size. Answers are told apart from
 * other text by pure red alone.
 */
#include "recordingdevice.h"
#include "worksheetfixtures.h"

#include "common/rounding.h"
#include "page/answerboxes.h"
#include "worksheet/answerlist.h"
#include "worksheet/clozebody.h"
#include "worksheet/singleline.h"
#include "worksheet/sheetunits.h"
#include "worksheet/worksheetoptions.h"
#include "worksheet/worksheetpage.h"

#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::SheetKind;

namespace {

// Extras passed to every painting here; only the web address is set, and every other field keeps
// its default.
lw::WorksheetExtras extras()
{
    lw::WorksheetExtras e;
    e.webAddress = u"https://www.lernwerk.de/"_s;
    return e;
}

// Paints the whole sheet once into a device sized for the chosen orientation and returns what it
// recorded. The painter lives in its own block so that it is destroyed, and painting has ended,
// before the drawing is read.
lwtest::Drawing paint(lw::Document& doc, lw::WorksheetOptions options)
{
    lwtest::RecordingDevice device(lw::SheetSize(options.landscape));
    {
        QPainter painter(&device);
        lw::PaintWorksheet(painter, doc, options, extras());
    }
    return device.drawing();
}

// Options for one sheet kind with a title and a fixed task line; every other field, including
// which header fields are ticked, keeps the WorksheetOptions default.
lw::WorksheetOptions sheet(SheetKind kind, const QString& title = u"Titel"_s)
{
    lw::WorksheetOptions o;
    o.kind = kind;
    o.title = title;
    o.task = u"Aufgabe: Fülle die freien Felder aus!"_s;
    return o;
}

// Baselines only, in drawing order, so that two drawings can be compared by position regardless of
// text or style.
QList<QPointF> places(const QList<lwtest::DrawnText>& texts)
{
    QList<QPointF> out;
    for (const lwtest::DrawnText& t : texts)
        out.append(t.baseline);
    return out;
}

// Exact match on pure red: any other shade does not count as an answer.
bool isRed(const lwtest::DrawnText& t)
{
    return t.colour == QColor(255, 0, 0);
}

// Keeps the drawing order, which the overlay test relies on when it pairs answers by index.
QList<lwtest::DrawnText> redTexts(const lwtest::Drawing& d)
{
    QList<lwtest::DrawnText> out;
    for (const lwtest::DrawnText& t : d.texts) {
        if (isRed(t))
            out.append(t);
    }
    return out;
}

} // namespace

// Qt Test case: each private slot is a test, and a slot ending in _data supplies the rows that
// QFETCH reads in the slot of the same name without that suffix.
class TestWorksheetPage : public QObject {
    Q_OBJECT

private slots:
    // In the expected x values Name takes three shares of the 1000-wide line and every other shown
    // field one. Three fields give 600, then 200 each; five give 1000 * 3 / 7 ≈ 429, then steps of
    // 143; two fields without Name split the line at 500.
    void headerFieldsShareTheWidth_data()
    {
        QTest::addColumn<QList<bool>>("ticked"); // Name, Klasse, Datum, Fach, Blatt-Nr.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("xs");
        QTest::newRow("defaults") << QList<bool>{true, true, true, false, false}
                                  << QStringList{u"Name:"_s, u"Klasse:"_s, u"Datum:"_s}
                                  << QList<int>{0, 600, 800};
        QTest::newRow("all") << QList<bool>{true, true, true, true, true}
                             << QStringList{u"Name:"_s, u"Klasse:"_s, u"Datum:"_s, u"Fach:"_s,
                                            u"Blatt-Nr.:"_s}
                             << QList<int>{0, 429, 572, 715, 858};
        QTest::newRow("two light") << QList<bool>{false, false, true, false, true}
                                   << QStringList{u"Datum:"_s, u"Blatt-Nr.:"_s}
                                   << QList<int>{0, 500};
    }
    // Each expected label must occur exactly once, at its x and at pixel size 18. The second loop
    // checks that unticked fields draw no label; Datum is left out of that loop because every row
    // ticks it.
    void headerFieldsShareTheWidth()
    {
        QFETCH(QList<bool>, ticked);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, xs);
        lw::Document doc = lwtest::questionDocument({u"Frage // Antwort"_s});
        lw::WorksheetOptions o = sheet(SheetKind::Arbeitsblatt);
        o.name = ticked[0];
        o.klasse = ticked[1];
        o.datum = ticked[2];
        o.fach = ticked[3];
        o.blattNr = ticked[4];
        const lwtest::Drawing d = paint(doc, o);
        for (int i = 0; i < labels.size(); ++i) {
            const auto found = d.textsNamed(labels[i]);
            QCOMPARE(found.size(), 1);
            QCOMPARE(qRound(found.first().baseline.x()), xs[i]);
            QCOMPARE(found.first().pixelSize, 18);
        }
        for (const QString& label : {u"Name:"_s, u"Klasse:"_s, u"Fach:"_s, u"Blatt-Nr.:"_s})
            QCOMPARE(d.hasText(label), labels.contains(label));
    }

    // No ticked header field: no labels, no line, and the title moves up by the header's
    // room; an empty title leaves no frame and no room.
    void headerAndTitleTakeRoomOnlyWhenShown()
    {
        // The first recorded line of the ticked sheet is taken as the header line. Its y fixes how
        // far the title moves (y times 2.5, rounded half to even), and it must reach x 1000, the
        // sheet's width.
        lw::Document doc = lwtest::questionDocument({u"Frage // Antwort"_s});
        lw::WorksheetOptions with = sheet(SheetKind::Arbeitsblatt);
        lw::WorksheetOptions without = with;
        without.name = without.klasse = without.datum = false;
        const lwtest::Drawing a = paint(doc, with);
        const lwtest::Drawing b = paint(doc, without);
        QVERIFY(!b.hasText(u"Name:"_s) && !b.hasText(u"Datum:"_s));
        const int headerLine = qRound(a.lines.first().y1());
        QCOMPARE(qRound(a.lines.first().x2()), 1000);
        const double titleA = a.textsNamed(u"Titel"_s).first().baseline.y();
        const double titleB = b.textsNamed(u"Titel"_s).first().baseline.y();
        QCOMPARE(qRound(titleA - titleB), lw::roundHalfEven(headerLine * 2.5));
        QVERIFY(a.textsNamed(u"Titel"_s).first().bold);
        // The title's frame spans the page.
        QVERIFY(std::any_of(b.rects.begin(), b.rects.end(), [&](const QRectF& r) {
            return r.top() < titleB && r.bottom() > titleB && r.width() >= 998;
        }));

        // Without a title nothing may be bold, because the title was the only bold text. The task
        // moves up, and no frame may start above it, so the title's frame is gone as well.
        lw::WorksheetOptions noTitle = without;
        noTitle.title.clear();
        const lwtest::Drawing c = paint(doc, noTitle);
        for (const lwtest::DrawnText& t : c.texts)
            QVERIFY2(!t.bold, qPrintable(t.text));
        const double taskB = b.textsStarting(u"Aufgabe:"_s).first().baseline.y();
        const double taskC = c.textsStarting(u"Aufgabe:"_s).first().baseline.y();
        QVERIFY(taskC < taskB);
        QVERIFY(std::none_of(c.rects.begin(), c.rects.end(),
                             [&](const QRectF& r) { return r.top() < taskC; }));
    }

    // The overlay draws the answers where the solution sheet has them, and nothing else.
    void overlayAnswersLieWhereTheSolutionHasThem_data()
    {
        QTest::addColumn<int>("dokTyp");
        QTest::newRow("single questions") << int(lw::kDokTypEinzelfragen);
        QTest::newRow("cloze") << int(lw::kDokTypLueckentext);
    }
    void overlayAnswersLieWhereTheSolutionHasThem()
    {
        QFETCH(int, dokTyp);
        // Both variants hold at least two answers, so the check below can count on more than one
        // red text.
        lw::Document doc = dokTyp == lw::kDokTypEinzelfragen
                               ? lwtest::questionDocument({u"Hauptstadt? // Berlin"_s,
                                                           u"Fluss? // Rhein"_s})
                               : lwtest::clozeDocument(u"Die <<Katze>> jagt die <<Maus>>."_s);
        const lwtest::Drawing solution = paint(doc, sheet(SheetKind::Loesungsblatt));
        const lwtest::Drawing overlay = paint(doc, sheet(SheetKind::Auflegefolie));
        // The solution's red texts stand for the answers. The overlay must draw exactly these
        // texts, at the same baselines and in the same order; equal lists of places also mean the
        // overlay draws no other text.
        const auto answers = redTexts(solution);
        QVERIFY(answers.size() >= 2);
        const auto overlayTexts = overlay.texts;
        QCOMPARE(places(overlayTexts), places(answers));
        for (int i = 0; i < answers.size(); ++i)
            QCOMPARE(overlayTexts[i].text, answers[i].text);
        QVERIFY(overlay.rects.isEmpty());
        // Only the cloze variant may draw lines on the overlay; frames are not allowed in either
        // variant.
        QVERIFY(overlay.lines.isEmpty() || dokTyp == lw::kDokTypLueckentext);
        // The footer line appears on the solution but not on the overlay.
        QVERIFY(!overlay.hasText(u"Erstellt mit Lernwerk."_s));
        QVERIFY(solution.hasText(u"Erstellt mit Lernwerk."_s));
        // The worksheet leaves those places empty.
        QVERIFY(redTexts(paint(doc, sheet(SheetKind::Arbeitsblatt))).isEmpty());
    }

    void cutOutSheetCopiesEveryCardPerColumn()
    {
        // The field texts are given out of order and in mixed case; the rows checked below must
        // come out as Alpha, beta, gamma, that is, sorted without regard to case.
        lw::Document doc = lwtest::freeDocument({u"gamma"_s, u"Alpha"_s, u"beta"_s},
                                                {Qt::red, Qt::blue});
        lw::WorksheetOptions o = sheet(SheetKind::Ausschneideblatt);
        o.columns = 3;
        const lwtest::Drawing d = paint(doc, o);
        QList<double> rows;
        // Cards are drawn with a blank on each side of the word, so the searched names carry those
        // blanks. Each word must appear three times, once per column, on one row and from left to
        // right.
        for (const QString& word : {u" Alpha "_s, u" beta "_s, u" gamma "_s}) {
            const auto copies = d.textsNamed(word);
            QCOMPARE(copies.size(), 3);
            QCOMPARE(copies[0].baseline.y(), copies[2].baseline.y());
            QVERIFY(copies[0].baseline.x() < copies[1].baseline.x());
            QVERIFY(copies[1].baseline.x() < copies[2].baseline.x());
            QCOMPARE(copies[0].pixelSize, 25);
            // Each copy has its own frame around it.
            for (const auto& copy : copies) {
                QVERIFY(std::any_of(d.rects.begin(), d.rects.end(), [&](const QRectF& r) {
                    // The tested point is 2 pixels right of and 2 pixels above the start of the
                    // baseline, just inside the text, so a frame holding it encloses this copy;
                    // the width limit rules out the title's page-wide frame.
                    return r.contains(copy.baseline - QPointF(-2, 2)) && r.width() < 400;
                }));
            }
            rows.append(copies[0].baseline.y());
        }
        // Rows sorted by y confirm that the cards follow the case-insensitive order of the words.
        QVERIFY(std::is_sorted(rows.begin(), rows.end()));
        // Two pictures times three columns; all of them must lie above the first row of words.
        QCOMPARE(d.images.size(), 6);
        for (const lwtest::DrawnImage& image : d.images)
            QVERIFY(image.target.bottom() < rows.first());
        // No body, no header fields, but title and footer.
        QVERIFY(!d.hasText(u"Name:"_s));
        QVERIFY(d.hasText(u"Titel"_s));
        QVERIFY(d.hasText(u"Erstellt mit Lernwerk."_s));
    }

    void aTinyBasePictureStillGivesTheObjectsRoom()
    {
        // The objects are drawn in the picture's own pixels: on a base picture of 4 x 3
        // pixels a field would be a few pixels wide, blown up to the page's width.
        lw::Document doc = lwtest::freeDocument({u"Rhein"_s}, {});
        QImage tiny(4, 3, QImage::Format_RGB32);
        tiny.fill(Qt::white);
        doc.SetBasisbild(tiny);
        const lwtest::Drawing d = paint(doc, sheet(SheetKind::Arbeitsblatt));
        QCOMPARE(d.images.size(), 1);
        const lwtest::DrawnImage& body = d.images.first();
        // A 4-pixel-wide source would give a width of 4 here; at least 500 means the base picture
        // was enlarged before it was drawn. The next check keeps its 4:3 shape, as in 800 x 600.
        QVERIFY2(body.source.width() >= 500, qPrintable(QString::number(body.source.width())));
        // its shape is kept
        QCOMPARE(body.source.width() * 3, body.source.height() * 4);
        // the field's box is a small part of it: the middle stays the white picture
        QCOMPARE(body.centre, QColor(Qt::white).rgb());
    }

    void picturesComeInTheGeneratorsFixedOrder()
    {
        // Five distinct colours, so the centre pixel of a drawn picture shows which one it is.
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        // The generator's first six draws below 100 are pinned here, so a change to the generator
        // shows up as a failure in this check, not only as a changed picture order.
        lw::FixedSeedRandom random;
        QList<int> draws;
        for (int i = 0; i < 6; ++i)
            draws << random.next(100);
        QCOMPARE(draws, (QList<int>{0, 3, 86, 20, 27, 67}));

        lw::Document doc = lwtest::freeDocument({}, colours);
        // Index into colours for each listed picture in drawing order: the second colour comes
        // first, then the third, fifth, first and fourth.
        const QList<int> expected{1, 2, 4, 0, 3};
        // Two paintings of the same document must list the pictures in the same order.
        for (int build = 0; build < 2; ++build) {
            const lwtest::Drawing d = paint(doc, sheet(SheetKind::Arbeitsblatt));
            QList<QRgb> listed;
            for (const lwtest::DrawnImage& image : d.images) {
                // Only pictures less than 100 high are listed; taller images, such as the body,
                // are skipped.
                if (image.target.height() < 100)
                    listed << image.centre;
            }
            QCOMPARE(listed.size(), 5);
            for (int i = 0; i < 5; ++i)
                QCOMPARE(listed[i], colours[expected[i]].rgb());
        }
    }

    void singleQuestionsOnTheSheet_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("firstNumber");
        QTest::newRow("from 1") << 1 << u"1. "_s;
        QTest::newRow("Ab Frage Nr. 5") << 5 << u"5. "_s;
    }
    void singleQuestionsOnTheSheet()
    {
        QFETCH(int, first);
        QFETCH(QString, firstNumber);
        QStringList lines;
        // Eight questions, where the sixth has no "//" and so no answer. A blank line goes in
        // after the third. It must not take a number: the question is still numbered 6, for either
        // first question.
        for (int i = 1; i <= 8; ++i)
            lines << (i == 6 ? u"Ohne Antwort"_s : u"Frage %1 // Antwort %1"_s.arg(i));
        lines.insert(3, u"   "_s); // a blank line is no question
        lw::Document doc = lwtest::questionDocument(lines);
        lw::WorksheetOptions o = sheet(SheetKind::Loesungsblatt);
        o.firstQuestion = first;
        const lwtest::Drawing d = paint(doc, o);
        // Exactly one text starts with the first number, and no numbered question may lie above
        // it.
        const auto numbered = d.textsStarting(firstNumber);
        QCOMPARE(numbered.size(), 1);
        for (const lwtest::DrawnText& t : d.texts) {
            if (t.text.contains(u"Frage "_s) && t.text.front().isDigit())
                QVERIFY2(t.baseline.y() >= numbered.first().baseline.y(), qPrintable(t.text));
        }
        QVERIFY(d.hasText(u"6. Ohne Antwort"_s));
        // The answerless question shows one red "---" where its answer would be.
        const auto dashes = d.textsNamed(u"---"_s);
        QCOMPARE(dashes.size(), 1);
        QVERIFY(isRed(dashes.first()));
        // The answer list offers the answers from the first question on only.
        const auto list = d.textsStarting(u"--- - "_s);
        QCOMPARE(list.size(), 1);
        // The list opens with "---" for the answerless question. Antwort 1, followed by the blank
        // of the " - " joint, appears only when the sheet starts at question 1, while Antwort 5
        // appears in both rows.
        QCOMPARE(list.first().text.contains(u"Antwort 1 "_s), first == 1);
        QVERIFY(list.first().text.contains(u"Antwort 5"_s));
    }

    // Questions that do not fit are left for a further sheet: none is drawn below the
    // bottom and the next sheet begins with the first one left out.
    void aQuestionThatDoesNotFitEndsTheBody()
    {
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << u"Frage %1 // Antwort %1"_s.arg(i);
        lw::Document doc = lwtest::questionDocument(lines);
        lw::WorksheetOptions o = sheet(SheetKind::Arbeitsblatt);
        o.answerTexts = false;
        const lwtest::Drawing d = paint(doc, o);
        int last = 0;
        for (const lwtest::DrawnText& t : d.texts) {
            // Records the highest question number drawn and requires each numbered question to
            // have its baseline above y 1625, the bottom of the upright sheet.
            const QRegularExpressionMatch m =
                QRegularExpression(u"^(\\d+)\\. Frage"_s).match(t.text);
            if (m.hasMatch()) {
                last = std::max(last, m.captured(1).toInt());
                QVERIFY(t.baseline.y() < 1625);
            }
        }
        // Some but not all of the 80 questions must fit. A sheet starting at last + 1 must show
        // that question and not repeat the last one.
        QVERIFY(last > 3 && last < 80);
        o.firstQuestion = last + 1;
        const lwtest::Drawing next = paint(doc, o);
        QVERIFY(next.hasText(u"%1. Frage %1"_s.arg(last + 1)));
        QVERIFY(!next.hasText(u"%1. Frage %1"_s.arg(last)));
    }

    void fontSizeSteps_data()
    {
        // Each row gives a size x, the step FontSizeStep rounds it down to, and the next smaller
        // step. The steps widen with size: half a point at 48 (48 to 47.5), one point at 55 and
        // 56, two at 62 (62 to 60), and 8 still has a smaller step, 7.5.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("smaller");
        QTest::newRow("48") << 48.0 << 48.0 << 47.5;
        QTest::newRow("47.7") << 47.7 << 47.5 << 47.0;
        QTest::newRow("55.9") << 55.9 << 55.0 << 54.0;
        QTest::newRow("56") << 56.0 << 56.0 << 55.0;
        QTest::newRow("63") << 63.0 << 62.0 << 60.0;
        QTest::newRow("8") << 8.0 << 8.0 << 7.5;
    }
    void fontSizeSteps()
    {
        QFETCH(double, x);
        QFETCH(double, step);
        QFETCH(double, smaller);
        QCOMPARE(lw::FontSizeStep(x), step);
        QCOMPARE(lw::NextSmallerFontSize(step), smaller);
    }

    // The search finds the size that stepping down one size at a time finds, for every
    // start and limit, with a handful of layouts.
    void sizeSearchAgreesWithSteppingDown()
    {
        // The bottom of this layout grows with the character height h: for h 10 it is 370 + 100 =
        // 470. Stepping down is the reference: it shrinks one step at a time until the bottom fits
        // the limit or the size reaches 8.
        const auto bottomAt = [](int charHeight) { return charHeight * 37 + charHeight * charHeight; };
        const auto stepping = [&](double start, int limit) {
            double size = start;
            while (bottomAt(lw::CharHeightOfSize(size)) > limit && size > 8.0)
                size = lw::NextSmallerFontSize(size);
            return size;
        };
        // Every start size from font adjustments -10 to 10 is tried against limits 0 to 2500 in
        // steps of 11. The search must match stepping and need at most 8 layouts each time.
        for (int adjust = -10; adjust <= 10; ++adjust) {
            const double start = lw::StartFontSize(adjust);
            for (int limit = 0; limit <= 2500; limit += 11) {
                int layouts = 0;
                const double found = lw::SearchFontSize(start, limit, [&](int h) {
                    ++layouts;
                    return bottomAt(h);
                });
                QCOMPARE(found, stepping(start, limit));
                QVERIFY2(layouts <= 8, qPrintable(QString::number(layouts)));
            }
        }
    }

    // A text that never fits is set at size value 8 (character height 5); one that
    // fits at once keeps the starting size.
    void clozeSizeSearchStopsAtEight()
    {
        QList<int> tried;
        // The layout never fits (1000 > 100). Size 48 has character height 30 and size 8 has
        // height 5, the only two heights recorded.
        const double found = lw::SearchFontSize(48.0, 100, [&](int h) {
            tried << h;
            return 1000;
        });
        QCOMPARE(found, 8.0);
        // The start and the smallest size tell it: nothing in between is measured.
        QCOMPARE(tried, (QList<int>{30, 5}));
        // A layout that always fits (50 ≤ 100) keeps the start size, which is 52 for adjustment 3.
        QCOMPARE(lw::SearchFontSize(lw::StartFontSize(3), 100, [](int) { return 50; }), 52.0);

        // Four hundred copies of the sentence cannot fit at large sizes. Their gaps must be set at
        // less than half the pixel size of the gap in a short text.
        QString text;
        for (int i = 0; i < 400; ++i)
            text += u"Ein sehr langer Satz mit einer <<Lücke>> darin. "_s;
        lw::Document doc = lwtest::clozeDocument(text);
        const lwtest::Drawing d = paint(doc, sheet(SheetKind::Loesungsblatt));
        const auto gaps = d.textsNamed(u"Lücke"_s);
        QVERIFY(!gaps.isEmpty());
        lw::Document shortDoc = lwtest::clozeDocument(u"Kurz mit <<Lücke>>."_s);
        const lwtest::Drawing s = paint(shortDoc, sheet(SheetKind::Loesungsblatt));
        const int largest = s.textsNamed(u"Lücke"_s).first().pixelSize;
        QVERIFY(gaps.first().pixelSize * 2 < largest);
    }

    void optionsString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boxSize");
        QTest::addColumn<bool>("margins");
        QTest::addColumn<int>("fontAdjust");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("landscape");
        // Each row gives box size, margins, font adjustment, picture x, picture size and
        // landscape, read from the '|'-separated fields. The first field's percentage chooses the
        // box size: 150 % gives 10, 50 % 0, 110 % 6, 200 % 15 and 60 % 1.
        QTest::newRow("full") << u"150 %|1|-3|1|0|1.5|-2.0|80.0|0|1|"_s << 10 << true << -3 << 1.5
                              << 80.0 << true;
        // Blanks inside numbers are dropped: " 1 . 2 " reads as 1.2 and "1 00" as 100.
        QTest::newRow("blanks in numbers") << u"50 %|0|2|1|1| 1 . 2 |0|1 00|0|0|"_s << 0 << false
                                           << 2 << 1.2 << 100.0 << false;
        // Fields that do not read as numbers leave false, 0 or 0.0 in their places.
        QTest::newRow("unreadable fields") << u"110 %|x|y|1|1|abc|0|?|0|z|"_s << 6 << false << 0
                                           << 0.0 << 0.0 << false;
        // No box size named: the box size chosen before stays (3 = "80 %").
        QTest::newRow("no box size") << u"|1|0|1|1|0|0|100|0|0|"_s << 3 << true << 0 << 0.0
                                     << 100.0 << false;
        QTest::newRow("missing fields") << u"200 %|1|"_s << 15 << true << 0 << 0.0 << 0.0
                                        << false;
        // Values out of range are clamped: font adjustment 40 becomes 10, picture x 99 becomes
        // 20.0 and size 500 becomes 300.0.
        QTest::newRow("clamped") << u"60 %|1|40|1|1|99|0|500|0|0|"_s << 1 << true << 10 << 20.0
                                 << 300.0 << false;
    }
    void optionsString()
    {
        QFETCH(QString, text);
        QFETCH(int, boxSize);
        QFETCH(bool, margins);
        QFETCH(int, fontAdjust);
        QFETCH(double, x);
        QFETCH(double, size);
        QFETCH(bool, landscape);
        lw::WorksheetOptions o;
        o.boxSize = 3;
        lw::ApplyOptionsString(text, o);
        QCOMPARE(o.boxSize, boxSize);
        QCOMPARE(o.margins, margins);
        QCOMPARE(o.fontAdjust, fontAdjust);
        QCOMPARE(o.pictureX, x);
        QCOMPARE(o.pictureSize, size);
        QCOMPARE(o.landscape, landscape);
        // Writing the options and reading them into fresh options must give the same string again,
        // with ten separators in every row.
        lw::WorksheetOptions again;
        lw::ApplyOptionsString(lw::OptionsString(o), again);
        QCOMPARE(lw::OptionsString(again), lw::OptionsString(o));
        QCOMPARE(lw::OptionsString(o).count(u'|'), 10);
    }

    void singleLineForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A break after a hyphen joins the word when a lower-case letter follows; before a capital
        // or a digit the hyphen stays and only the break goes.
        QTest::newRow("joined word") << u"Haus-\r\ntür"_s << u"Haustür"_s;
        QTest::newRow("hyphen stays before capital") << u"Nord-\r\nSüd"_s << u"Nord-Süd"_s;
        QTest::newRow("hyphen stays before digit") << u"Seite-\r\n3"_s << u"Seite-3"_s;
        // CRLF, LF and CR each become one blank.
        QTest::newRow("breaks become blanks") << u"ein\r\nzwei\ndrei\rvier"_s
                                              << u"ein zwei drei vier"_s;
        // One pass each: five blanks become three, then two.
        QTest::newRow("runs of blanks") << u"a   b  c     d"_s << u"a b c  d"_s;
        QTest::newRow("trimmed") << u"  \r\n Text \r\n"_s << u"Text"_s;
        QTest::newRow("leading 0xFF") << u"\u00FFx"_s << u" \u00FFx"_s;
    }
    void singleLineForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(lw::SingleLineText(text), expected);
    }

    // The answer list writes the single-line forms, sorted without regard to case and
    // joined by " - " on the worksheet.
    void answerListJoinsSortedSingleLines()
    {
        // The break after the hyphen joins to apfelbaum, which then sorts ahead of Birne; the list
        // is drawn at pixel size 22.
        lw::Document doc =
            lwtest::freeDocument({u"Zebra"_s, u"apfel-\r\nbaum"_s, u"Birne"_s}, {});
        const lwtest::Drawing d = paint(doc, sheet(SheetKind::Arbeitsblatt));
        QVERIFY(d.hasText(u"apfelbaum - Birne - Zebra"_s));
        QCOMPARE(d.textsNamed(u"apfelbaum - Birne - Zebra"_s).first().pixelSize, 22);
    }

    // On the solution the answer boxes of multiple choice show the main window's ticked
    // box for an answer that applies and the crossed box for one that does not; the
    // worksheet leaves them empty.
    void multipleChoiceSolutionsShowTheBoxPictures()
    {
        lw::Document doc = lwtest::choiceDocument(1); // "+ Zwei", "- Drei", "+ Vier"
        // Keeps only images whose source size equals that of the answer box picture, so the other
        // pictures on the sheet are not counted.
        const auto marks = [](const lwtest::Drawing& d) {
            QList<lwtest::DrawnImage> found;
            for (const lwtest::DrawnImage& image : d.images)
                if (image.source == lw::AnswerBoxPicture(true).size())
                    found.append(image);
            return found;
        };
        QVERIFY(marks(paint(doc, sheet(SheetKind::Arbeitsblatt))).isEmpty());
        const QList<lwtest::DrawnImage> shown = marks(paint(doc, sheet(SheetKind::Loesungsblatt)));
        // One mark per answer, compared by centre pixel: ticked for "+ Zwei" and "+ Vier", crossed
        // for "- Drei". The crossed picture's centre must be clearly red.
        QCOMPARE(shown.size(), 3);
        const QImage crossed = lw::CrossedAnswerBoxPicture();
        const QRgb crossCentre = crossed.pixel(crossed.width() / 2, crossed.height() / 2);
        QVERIFY(qRed(crossCentre) > 150 && qGreen(crossCentre) < 80);
        QCOMPARE(shown[0].centre, lw::AnswerBoxPicture(true).pixel(32, 32));
        QCOMPARE(shown[1].centre, crossCentre);
        QCOMPARE(shown[2].centre, lw::AnswerBoxPicture(true).pixel(32, 32));
        // The marks are square and follow the order of the answers, each lower than the one
        // before.
        for (const lwtest::DrawnImage& mark : shown) {
            QCOMPARE(mark.target.width(), mark.target.height());
            QVERIFY(mark.target.top() > shown.first().target.top() - 1);
        }
        QVERIFY(shown[0].target.top() < shown[1].target.top());
        QVERIFY(shown[1].target.top() < shown[2].target.top());
    }

    // The page is painted once into a recording; replaying it gives the same page.
    void theRecordingReplaysThePage_data()
    {
        QTest::addColumn<int>("fixture");
        // One row per type number from 0 to 6; documentOfType must return each number as its own
        // type, which the first check in the test confirms.
        for (int i = 0; i < 7; ++i)
            QTest::newRow(qPrintable(u"type %1"_s.arg(i))) << i;
    }
    void theRecordingReplaysThePage()
    {
        QFETCH(int, fixture);
        lw::Document doc = lwtest::documentOfType(fixture);
        QCOMPARE(doc.Header.DokTyp, fixture);
        lw::WorksheetOptions o = sheet(SheetKind::Loesungsblatt);
        const lwtest::Drawing direct = paint(doc, o);
        // Builds the page at 96 dpi, which must give a 1001 x 1625 frame, then replays it into an
        // unsized recording device over the 1000 x 1625 sheet.
        const lw::WorksheetPage page = lw::BuildWorksheetPage(doc, o, extras(), 96);
        QCOMPARE(page.frame, QSize(1001, 1625));
        lwtest::RecordingDevice device;
        {
            QPainter painter(&device);
            lw::ReplayPage(painter, page, QRectF(0, 0, 1000, 1625));
        }
        const lwtest::Drawing replayed = device.drawing();
        QCOMPARE(replayed.texts.size(), direct.texts.size());
        for (int i = 0; i < direct.texts.size(); ++i) {
            QCOMPARE(replayed.texts[i].text, direct.texts[i].text);
            // Texts must match one to one and in order; baselines may differ by less than 1.5
            // pixels.
            QVERIFY(QLineF(replayed.texts[i].baseline, direct.texts[i].baseline).length() < 1.5);
        }
        QCOMPARE(replayed.images.size(), direct.images.size());
        QVERIFY(direct.hasText(u"Übung Größen"_s) || direct.hasText(u"Titel"_s));
        // Every type except single questions and multiple choice must draw at least one picture.
        QVERIFY(!direct.images.isEmpty() || fixture == lw::kDokTypEinzelfragen ||
                fixture == lw::kDokTypMultipleChoice);
    }

    void recordingFrameFollowsTheScreen_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("frame");
        // The expected frames fit a scale of 1 at 96 and 120 dpi, 1.5 at 144 and 2 at 192, with
        // one pixel added across. For example 1000 / 1.5 ≈ 667 gives 668, and the landscape width
        // 1625 / 2 = 812.5 gives 813.
        QTest::newRow("96 upright") << 96.0 << false << QSize(1001, 1625);
        QTest::newRow("120 stays 1") << 120.0 << true << QSize(1626, 1000);
        QTest::newRow("144") << 144.0 << false << QSize(668, 1083);
        QTest::newRow("192 landscape") << 192.0 << true << QSize(813, 500);
    }
    void recordingFrameFollowsTheScreen()
    {
        QFETCH(double, dpi);
        QFETCH(bool, landscape);
        QFETCH(QSize, frame);
        QCOMPARE(lw::RecordingFrame(lw::SheetSize(landscape), lw::RecordingScale(dpi)), frame);
    }

    // After a change of orientation the cloze picture fills the page width (or the room
    // left) and the size field says so.
    void freshFitSetsTheSizeField()
    {
        // Picture size and y offset start away from their fitted values so that the build's
        // changes can be seen.
        lw::Document doc = lwtest::clozeDocument(u"Text mit <<Lücke>>."_s);
        lw::WorksheetOptions o = sheet(SheetKind::Arbeitsblatt);
        o.pictureSize = 50.0;
        o.pictureY = 3.0;
        o.freshFit = true;
        paint(doc, o); // a copy of o: the caller's options change only through the build
        // The build takes the options by reference: it clears freshFit, puts the picture y back to
        // 0 and sets the picture size to the fitted value.
        lw::WorksheetPage page = lw::BuildWorksheetPage(doc, o, {}, 96);
        QVERIFY(!o.freshFit);
        QCOMPARE(o.pictureY, 0.0);
        QCOMPARE(o.pictureSize, 100.0); // 800 x 600 fits across an upright page
        // In landscape a new fit must give a size below 100.
        o.landscape = true;
        o.freshFit = true;
        page = lw::BuildWorksheetPage(doc, o, {}, 96);
        QVERIFY(o.pictureSize < 100.0);
    }

};

QTEST_MAIN(TestWorksheetPage)
#include "tst_worksheetpage.moc"
