// The cloze layouts: running text with its gap objects, the fit by shrinking, wrong
// words, the grid of a tabular cloze with its cell objects and lines.
#include "common/rounding.h"
#include "document/document.h"
#include "editors/clozegridlayout.h"
#include "editors/clozelayout.h"
#include "editors/clozepage.h"
#include "page/richtextline.h"

#include <cmath>
#include <limits>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The page and base-picture size every test lays out on unless it passes its own. The expected
// pixel numbers below come from it: 5 % margins give a left edge of round(43.5) = 44, rounded half
// to even, and a top of round(30.45) = 30.
constexpr int kW = 870;
constexpr int kH = 609;

// Builds a cloze of the given subtype on a kW × kH base picture with 5 % margins on all four
// sides. The caller sets whatever else a test needs before calling ClozeLayout.
lw::Document ClozeDocument(const QString& text, qint32 subtype = lw::kUnterTypLueckentext)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(QImage(kW, kH, QImage::Format_RGB32));
    doc.Header.DokTyp = lw::kDokTypLueckentext;
    doc.Header.DokUnterTyp = subtype;
    doc.Header.EinrueckRand = {0.05, 0.05, 0.05, 0.05};
    doc.Header.Lueckentext = text;
    return doc;
}

// A layout target with only a page size; every other member keeps its default, so no painter is
// drawn on.
lw::LayoutTarget Page(int w = kW, int h = kH)
{
    lw::LayoutTarget t;
    t.pageSize = QSize(w, h);
    return t;
}

// Returns pointers into doc.Objektliste. They hold only until the list changes, which is why the
// tests call this again after each layout instead of keeping an older result.
QList<const lw::ObjDataTyp*> OfKind(const lw::Document& doc, qint32 typ)
{
    QList<const lw::ObjDataTyp*> out;
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        if (o.Typ == typ)
            out.append(&o);
    return out;
}

// The expected positions are worked out with these metrics, so they agree with the layout only
// while it measures with the same font at the same pixel height.
QFontMetricsF Metrics(int height)
{
    QFont f(u"Arial"_s);
    f.setPixelSize(height);
    return QFontMetricsF(f);
}

// Where the renderer starts the first line of a source line drawn at top, and how far
// apart its lines are.
int FirstLineTop(const QFontMetricsF& fm, int top)
{
    // Each roundHalfEven repeats a rounding step so the integer matches exactly: the font height
    // is rounded, scaled by 1.25 and 0.02 / 0.055, rounded again, and added to top.
    return top + lw::roundHalfEven(lw::roundHalfEven(fm.height()) * 1.25 * 0.02 / 0.055);
}
int LinePitch(const QFontMetricsF& fm)
{
    // Three roundings in turn: the font height, that times 1.25, and that times 1.1.
    return lw::roundHalfEven(lw::roundHalfEven(lw::roundHalfEven(fm.height()) * 1.25) * 1.1);
}

qreal GapWidth(const QFontMetricsF& fm, const QString& first, int minLuecke)
{
    // A gap is as wide as the widest of three strings: " XX", a space plus the first answer, and a
    // space plus minLuecke X's. With answer "a" and minLuecke 12, the twelve X's set the width.
    return std::max({fm.horizontalAdvance(u" XX"_s), fm.horizontalAdvance(u" "_s + first),
                     fm.horizontalAdvance(u" "_s + QString(minLuecke, u'X'))});
}

// The bottom of a text measured by the renderer at a character height.
int MeasuredBottom(const lw::Document& doc, int height)
{
    // Starts at the top margin round(609 × 0.05) = 30 and measures each CRLF-separated source line
    // between 44-pixel margins. The height is passed as the header stores it, negative.
    int y = lw::roundHalfEven(kH * 0.05);
    for (const QString& line : doc.Header.Lueckentext.split(u"\r\n"_s)) {
        lw::RichTextLineInput in;
        in.mode = lw::RichTextMode::Page;
        in.measureOnly = true;
        in.fontHeight = height;
        in.rightEdge = kW;
        in.rightMargin = lw::roundHalfEven(kW * 0.05);
        in.x = lw::roundHalfEven(kW * 0.05);
        in.pageHeight = kH;
        in.text = line;
        in.y = y;
        // DrawRichTextLine returns the y below the measured line, which is where the next source
        // line starts.
        y = lw::DrawRichTextLine(in);
    }
    return y;
}

} // namespace

// Each slot lays out a fresh document and checks the objects left in Objektliste and the header's
// TextHoehe. Positions are page fractions, a pixel divided by kW or kH.
class TestClozeLayout : public QObject {
    Q_OBJECT

private slots:
    // The rows vary which width wins in GapWidth: the answer, the minimum or the " XX" floor. An
    // empty gap still makes one object.
    void aGapSitsAtTheBottomCentreOfItsMeasuredWidth_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("minLuecke");
        QTest::newRow("alternatives") << u"Osten|osten|O"_s << 3;
        QTest::newRow("a short answer takes the minimum") << u"a"_s << 3;
        QTest::newRow("a wide minimum") << u"a"_s << 12;
        QTest::newRow("a long answer") << u"Ostwindrichtung"_s << 3;
        QTest::newRow("an empty gap") << QString() << 3;
    }
    void aGapSitsAtTheBottomCentreOfItsMeasuredWidth()
    {
        QFETCH(QString, content);
        QFETCH(int, minLuecke);
        lw::Document doc = ClozeDocument(u"Die Sonne geht im <<"_s + content + u">> auf."_s);
        doc.Header.MinLuecke = minLuecke;
        lw::ClozeLayout(doc, true, Page());

        const auto gaps = OfKind(doc, lw::kTypLueckenfeld);
        QCOMPARE(gaps.size(), 1);
        const lw::ObjDataTyp& g = *gaps[0];
        // section() returns the first alternative, and for an empty gap an empty string.
        const QString first = content.section(u'|', 0, 0);
        QCOMPARE(g.Text, first);
        // BildKenn keeps every alternative, wrapped in bars, while Text shows only the first.
        QCOMPARE(g.BildKenn, u"|"_s + content + u"|"_s);
        QCOMPARE(g.Ebene, 1);
        QCOMPARE(g.KAusr, 2);
        QCOMPARE(g.TAusr, 0);
        QCOMPARE(g.Sline, 0);
        QCOMPARE(g.Fsize, 0);
        QCOMPARE(g.Zustand, lw::kZustandVerdeckt);

        const QFontMetricsF fm = Metrics(22);
        // The gap starts where the text before it ends, measured from the 44-pixel left margin.
        const qreal x = 44 + fm.horizontalAdvance(u"Die Sonne geht im "_s);
        const int y = FirstLineTop(fm, 30);
        // Kx is the middle of the gap width. Ky is its bottom: line top plus rounded font height
        // plus 4 pixels.
        QCOMPARE(g.Kx, (x + GapWidth(fm, first, minLuecke) / 2) / kW);
        QCOMPARE(g.Ky, double(y + lw::roundHalfEven(fm.height()) + 4) / kH);
        QCOMPARE(g.Sx, g.Kx);
        QCOMPARE(g.Sy, g.Ky);
        // 22 is the unshrunk height on a page 870 wide; the tests below get -44 on a page twice as
        // wide.
        QCOMPARE(doc.Header.TextHoehe, -22);
    }

    void aWordWithAGapMovesWhole()
    {
        const QFontMetricsF fm = Metrics(22);
        const QString word = u"Haus"_s;
        const QString gap = u"t\u00fcrschlossschl\u00fcssel"_s;
        // The line limit this test assumes: the page width less the 44-pixel left margin and 10
        // more.
        const qreal limit = kW - 44 - 10;
        // As many filler words as leave room for the letters before the gap, not for the gap.
        QString filler;
        // filler grows by one "Wort " while filler plus the word still fits, so it ends as the
        // longest such run.
        for (QString more = u"Wort "_s;
             44 + fm.horizontalAdvance(more) + fm.horizontalAdvance(word) <= limit;
             more += u"Wort "_s)
            filler = more;
        // Proves the gap itself would overflow the line, so the wrap below really moves the word
        // with it.
        QVERIFY(44 + fm.horizontalAdvance(filler) + fm.horizontalAdvance(u" "_s + gap) > limit);

        lw::Document doc = ClozeDocument(filler + word + u"<<"_s + gap + u">>"_s);
        lw::ClozeLayout(doc, true, Page());
        const auto gaps = OfKind(doc, lw::kTypLueckenfeld);
        QCOMPARE(gaps.size(), 1);
        // The second line's top is the first line's top plus one line pitch.
        const int secondLine = FirstLineTop(fm, 30) + LinePitch(fm);
        QCOMPARE(gaps[0]->Ky, double(secondLine + lw::roundHalfEven(fm.height()) + 4) / kH);
        // The word now opens the second line at x = 44, and the gap follows it with no space in
        // between.
        const qreal x = 44 + fm.horizontalAdvance(word);
        QCOMPARE(gaps[0]->Kx, (x + GapWidth(fm, gap, 3) / 2) / kW);
    }

    void withoutCreationTheSameObjectsMove()
    {
        lw::Document doc = ClozeDocument(u"Ein <<Haus>> und\r\nein <<Baum|Bäume>>."_s);
        // A fixed label the layout has to leave alone.
        doc.AddObject(lw::kTypFixeBeschriftung, 1, u"Titel"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        lw::ClozeLayout(doc, true, Page());
        QCOMPARE(OfKind(doc, lw::kTypLueckenfeld).size(), 2);
        const double firstX = OfKind(doc, lw::kTypLueckenfeld)[0]->Kx;
        const qsizetype count = doc.Objektliste.size();

        // The text changes under the objects: they follow it, none is made or lost.
        doc.Header.Lueckentext = u"Ein langes Wort vor dem <<Haus>> und\r\nein <<Baum|Bäume>>."_s;
        // The state set on the last object is expected back on the second gap, so a relayout
        // without creation keeps each object's state.
        doc.Objektliste[doc.Objektliste.size() - 1].Zustand = lw::kZustandAufgedeckt;
        // Passing false means moving only. The page is twice as large, so the height doubles to
        // -44.
        lw::ClozeLayout(doc, false, Page(2 * kW, 2 * kH));
        QCOMPARE(doc.Objektliste.size(), count);
        const auto gaps = OfKind(doc, lw::kTypLueckenfeld);
        QCOMPARE(gaps[0]->Text, u"Haus"_s);
        // The longer text before "Haus" pushes its gap right by more than a tenth of the page.
        QVERIFY(gaps[0]->Kx > firstX + 0.1);
        QCOMPARE(gaps[1]->Zustand, lw::kZustandAufgedeckt);
        QCOMPARE(doc.Header.TextHoehe, -44);
        QCOMPARE(OfKind(doc, lw::kTypFixeBeschriftung).size(), 1);
    }

    void aLongTextShrinksInStepsToTheFloor_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("fits as it is") << 5;
        QTest::newRow("a little too long") << 16;
        QTest::newRow("much too long") << 40;
        QTest::newRow("never fits") << 400;
    }
    void aLongTextShrinksInStepsToTheFloor()
    {
        QFETCH(int, lines);
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << u"Zeile %1 mit einer <<L\u00fccke>>"_s.arg(i);
        lw::Document doc = ClozeDocument(text.join(u"\r\n"_s));
        lw::ClozeLayout(doc, true, Page());

        // The heights a shrinking passes: 10 % of the height, at least 1 pixel, per step.
        QList<int> steps{22};
        while (steps.last() >= 9)
            steps << steps.last() - std::max(1, lw::roundHalfEven(steps.last() * 0.1));
        QCOMPARE(steps.last(), 8);
        const int reached = -doc.Header.TextHoehe;
        const qsizetype at = steps.indexOf(reached);
        QVERIFY2(at >= 0, qPrintable(QString::number(reached)));
        // The usable bottom is 609 − 30 = 579.
        const int limit = kH - lw::roundHalfEven(kH * 0.05);
        // Every height above the floor must fit; at 8, the floor, the text may still overflow.
        if (reached >= 9)
            QVERIFY(MeasuredBottom(doc, -reached) <= limit);
        // The step before must not have fitted, so the shrink stopped at the first height that
        // fits.
        if (at > 0)
            QVERIFY(MeasuredBottom(doc, -steps[at - 1]) > limit);
        if (lines == 5)
            QCOMPARE(reached, 22);
        if (lines == 400)
            QCOMPARE(reached, 8);
        // Gaps below the page are not made: nobody could see or reach them.
        for (const lw::ObjDataTyp* g : OfKind(doc, lw::kTypLueckenfeld))
            QVERIFY(g->Ky < 1.1);
    }

    // The fit finds the height that shrinking one step at a time finds, for page widths
    // and limits of every kind, with a handful of layouts.
    void fittingAgreesWithShrinkingStepByStep()
    {
        const auto bottomAt = [](int height) { return std::abs(height) * 31 + height * height; };
        int stepped = 0;
        for (int width : {200, 640, 1024, 1600, 3000}) {
            // The reference search: shrink by 10 % of the current height, at least 1, until the
            // text fits or drops below the floor.
            const auto stepping = [&](int limit) {
                int shrink = 0;
                for (;;) {
                    const int h = lw::ClozeFontHeight(width, shrink);
                    if (std::abs(h) < lw::kClozeMinFontHeight || bottomAt(h) <= limit)
                        return h;
                    // Counts real steps, so the final check proves the sweep exercised shrinking
                    // and did not only hit first-try fits.
                    ++stepped;
                    shrink += std::max(1, lw::roundHalfEven(std::abs(h) * 0.1));
                }
            };
            for (int limit = 0; limit <= 6000; limit += 13) {
                int layouts = 0;
                const int found = lw::FitClozeFontHeight(width, limit, [&](int h) {
                    ++layouts;
                    return bottomAt(h);
                });
                QCOMPARE(found, stepping(limit));
                // The fit may call the layout at most seven times per search, even where stepping
                // takes more.
                QVERIFY2(layouts <= 7, qPrintable(QString::number(layouts)));
            }
        }
        QVERIFY(stepped > 100);
    }

    // Redraws reuse the last fit while nothing it depends on changed; whatever changed
    // must be fitted anew.
    void aRelayoutFitsWhatChanged()
    {
        QStringList text;
        for (int i = 0; i < 20; ++i)
            text << u"Zeile %1 mit einer <<L\u00fccke>>"_s.arg(i);
        lw::Document doc = ClozeDocument(text.join(u"\r\n"_s));
        lw::ClozeLayout(doc, true, Page());
        const int shrunk = doc.Header.TextHoehe;
        // Twenty lines do not fit at 22, so the height shrinks.
        QVERIFY(shrunk > -22);

        lw::ClozeLayout(doc, false, Page());
        QCOMPARE(doc.Header.TextHoehe, shrunk);
        // On a page four times as tall the text fits again at full height, so the saved fit is not
        // reused.
        lw::ClozeLayout(doc, false, Page(kW, kH * 4));
        QCOMPARE(doc.Header.TextHoehe, -22);
        lw::ClozeLayout(doc, false, Page());
        QCOMPARE(doc.Header.TextHoehe, shrunk);
        doc.Header.EinrueckRand.Oben = 0.5;
        lw::ClozeLayout(doc, false, Page());
        // TextHoehe is negative, so a larger value means smaller characters: the bigger top margin
        // leaves less room.
        QVERIFY(doc.Header.TextHoehe > shrunk);
        doc.Header.EinrueckRand.Oben = 0.05;
        // With five lines and creation on, the text fits at full height again.
        doc.Header.Lueckentext = text.mid(0, 5).join(u"\r\n"_s);
        lw::ClozeLayout(doc, true, Page());
        QCOMPARE(doc.Header.TextHoehe, -22);
    }

    void wrongWordsBecomeObjectsOfTheirSubtypes_data()
    {
        QTest::addColumn<qint32>("subtype");
        QTest::addColumn<QStringList>("expected");
        // " Katze " keeps its spaces. In the text below, the blank line of spaces and the empty
        // part after the final CRLF make no objects.
        const QStringList words{u"Hund"_s, u" Katze "_s};
        QTest::newRow("cloze with wrong words") << lw::kUnterTypLueckentextFalschwoerter << words;
        QTest::newRow("C-test with wrong words") << lw::kUnterTypCTestFalschwoerter << words;
        QTest::newRow("plain cloze") << lw::kUnterTypLueckentext << QStringList();
        QTest::newRow("C-test") << lw::kUnterTypCTest << QStringList();
    }
    void wrongWordsBecomeObjectsOfTheirSubtypes()
    {
        QFETCH(qint32, subtype);
        QFETCH(QStringList, expected);
        lw::Document doc = ClozeDocument(u"Der <<Hase>> l\u00e4uft."_s, subtype);
        doc.Header.Fragentext = u"Hund\r\n   \r\n Katze \r\n"_s;
        // Laid out twice, so the exact list comparison proves a second layout makes no duplicate
        // wrong words or gaps.
        lw::ClozeLayout(doc, true, Page());
        lw::ClozeLayout(doc, true, Page());
        QStringList texts;
        for (const lw::ObjDataTyp* o : OfKind(doc, lw::kTypFalschesWort)) {
            texts << o->Text;
            QCOMPARE(o->Ebene, 0);
            QCOMPARE(o->KAusr, 1);
            QCOMPARE(o->Kx, 0.0);
            QCOMPARE(o->Ky, 0.0);
        }
        QCOMPARE(texts, expected);
        QCOMPARE(OfKind(doc, lw::kTypLueckenfeld).size(), 1);
    }

    void anEmptyTextOnlyClearsTheGaps()
    {
        lw::Document doc = ClozeDocument(u"<<a>> <<b>>"_s);
        lw::ClozeLayout(doc, true, Page());
        QCOMPARE(OfKind(doc, lw::kTypLueckenfeld).size(), 2);
        doc.Header.Lueckentext.clear();
        lw::ClozeLayout(doc, true, Page());
        // The document held only gaps, so clearing the text leaves the list empty.
        QVERIFY(doc.Objektliste.isEmpty());
    }

    void withoutAPageTheCanvasAtItsOwnSizeCounts()
    {
        lw::Document doc = ClozeDocument(u"<<a>>"_s);
        doc.SetBasisbild(QImage(2 * kW, 2 * kH, QImage::Format_RGB32));
        // A default target has no page size, and the canvas of twice kW gives the doubled height
        // of -44.
        lw::ClozeLayout(doc, true, lw::LayoutTarget{});
        QCOMPARE(doc.Header.TextHoehe, -44);
    }

    void hostileTextsStayWithinThePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a hundred thousand gaps on one line") << u"<<x>> "_s.repeated(100000);
        QTest::newRow("a hundred thousand lines") << u"<<x>>\r\n"_s.repeated(100000);
        QTest::newRow("one gap a megabyte long") << u"<<"_s + QString(1 << 20, u'w') + u">>"_s;
    }
    void hostileTextsStayWithinThePage()
    {
        QFETCH(QString, text);
        lw::Document doc = ClozeDocument(text);
        QElapsedTimer clock;
        clock.start();
        lw::ClozeLayout(doc, true, Page());
        // Bounds on the object count and the time; gaps below the page are not made, which keeps
        // the count down.
        QVERIFY(doc.Objektliste.size() < 20000);
        QVERIFY(clock.elapsed() < 20000);
        for (const lw::ObjDataTyp* g : OfKind(doc, lw::kTypLueckenfeld))
            QVERIFY(g->Ky < 1.1);
    }

    void damagedMarginsKeepThePageWhole_data()
    {
        QTest::addColumn<qint32>("subtype");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("bottom");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Each damaged value is tried on running text and on a grid.
        for (const auto& [name, subtype] :
             {std::pair{"running", lw::kUnterTypLueckentext}, {"grid", lw::kUnterTypTabellarisch}}) {
            QTest::addRow("%s, not a number", name) << subtype << nan << nan;
            QTest::addRow("%s, infinite", name) << subtype << inf << -inf;
            QTest::addRow("%s, far below zero", name) << subtype << -1e300 << -1e300;
            QTest::addRow("%s, far beyond the page", name) << subtype << 1e300 << 1e300;
            // With the fixed 0.7 in the margins, these values overlap on the page.
            QTest::addRow("%s, crossing", name) << subtype << 0.7 << 0.8;
        }
    }
    void damagedMarginsKeepThePageWhole()
    {
        QFETCH(qint32, subtype);
        QFETCH(double, left);
        QFETCH(double, bottom);
        lw::Document doc = ClozeDocument(u"ein <<Wort>> und <<noch>> eins"_s, subtype);
        doc.Header.EinrueckRand = {left, 0.05, 0.7, bottom};
        // A 2 × 2 grid, so the grid subtype also has a gap cell and a query cell to lay out.
        doc.Header.LueckenTabelleZeilen = 2;
        doc.Header.LueckenTabelleSpalten = 2;
        doc.Header.Zellen[0][0].Text = doc.Header.Lueckentext;
        doc.Header.Zellen[1][1].Art = lw::kZelleAbfrageText;
        doc.Header.Zellen[1][1].Text = u"unten"_s;
        lw::ClozeLayout(doc, true, Page());

        // ClozePageFor turns the stored margins into pixels. Whatever was stored, they must be
        // non-negative and leave some room on both axes.
        const lw::ClozePage page = lw::ClozePageFor(doc, Page());
        QVERIFY(page.left >= 0 && page.right >= 0 && page.left + page.right < kW);
        QVERIFY(page.top >= 0 && page.bottom >= 0 && page.top + page.bottom < kH);
        QVERIFY(doc.Header.TextHoehe < 0);
        QVERIFY(!doc.Objektliste.isEmpty());
        for (const lw::ObjDataTyp& o : doc.Objektliste) {
            // The object's type is printed when a coordinate is not finite.
            QVERIFY2(std::isfinite(o.Kx) && std::isfinite(o.Ky), qPrintable(QString::number(o.Typ)));
            QVERIFY(o.Kx >= 0.0 && o.Kx <= 1.0);
        }
    }

    void gridCellsByKind_data()
    {
        QTest::addColumn<qint32>("art");
        QTest::addColumn<qint32>("typ"); // -1: none
        QTest::newRow("Text") << lw::kZelleText << -1;
        QTest::newRow("Stat. Bild") << lw::kZelleFixesBild << lw::kTypZelleFixesBild;
        QTest::newRow("Abfrage-Bild") << lw::kZelleAbfrageBild << lw::kTypZelleAbfrageBild;
        QTest::newRow("Bild-Link") << lw::kZelleBildLink << lw::kTypZelleBildLink;
        QTest::newRow("Abfrage-Text") << lw::kZelleAbfrageText << lw::kTypZelleAbfrageText;
        // 9 is no known kind, so it makes no object and its row has height 0.
        QTest::newRow("a kind from a damaged file") << 9 << -1;
    }
    void gridCellsByKind()
    {
        QFETCH(qint32, art);
        QFETCH(qint32, typ);
        lw::Document doc = ClozeDocument(QString(), lw::kUnterTypTabellarisch);
        doc.Header.LueckenTabelleZeilen = 2;
        doc.Header.LueckenTabelleSpalten = 3;
        // Every field is filled, so each kind shows which fields it copies into its object.
        lw::lueckentabellearrtyp& cell = doc.Header.Zellen[0][1];
        cell.Art = art;
        cell.Text = u"Wort"_s;
        cell.Bild = QImage(40, 30, QImage::Format_RGB32);
        cell.BildKenn = u"k"_s;
        cell.Datei = u"datei.pdf"_s;
        cell.Groesse = 40;
        cell.InUebung = 1;
        cell.BildkarteAnpassen = 1;
        // The next row shows where this one ends.
        doc.Header.Zellen[1][0].Art = lw::kZelleAbfrageText;
        doc.Header.Zellen[1][0].Text = u"unten"_s;
        lw::ClozeLayout(doc, true, Page());

        // Usable width 783; gap round(23.49) = 23; cell width round((783 - 46) / 3) = 246;
        // row pitch round(0.9 * 609 / 2) = 274.
        const double usable = 0.9 * kW;
        // Usable width 0.9 × 870 = 783, and 3 % of it rounds to the 23-pixel column gap.
        QCOMPARE(lw::roundHalfEven(usable * 0.03), 23);
        const int left = 44, top = 30, gap = 23, c = 246, r = 274;
        int height = 0;
        // Row height by kind. A query text takes round(0.75 × 274) = round(205.5) = 206. A picture
        // kind takes round(102 × 1.115 + 17.052) = 131. Text takes its measured height, and an
        // unknown kind 0.
        if (art == lw::kZelleAbfrageText)
            height = lw::roundHalfEven(0.75 * r);
        else if (art >= lw::kZelleFixesBild && art <= lw::kZelleBildLink)
            height = lw::roundHalfEven((40 * 2 + 22) * 1.115 + 0.028 * kH);
        else if (art == lw::kZelleText)
            height = MeasuredBottom(ClozeDocument(u"Wort"_s), -22) - top;

        QList<const lw::ObjDataTyp*> cells;
        for (const lw::ObjDataTyp& o : doc.Objektliste)
            if (o.Typ >= lw::kTypZelleFixesBild && o.Typ <= lw::kTypZelleAbfrageText)
                cells.append(&o);
        // Without an object for the tested cell, only the probe below is found.
        QCOMPARE(cells.size(), typ < 0 ? 1 : 2);
        const lw::ObjDataTyp& below = *cells.last();
        QCOMPARE(below.Typ, lw::kTypZelleAbfrageText);
        QCOMPARE(below.Text, u"unten"_s);
        QCOMPARE(below.Kx, (left + c / 2.0) / kW);
        // The probe sits 1.5 % of the page below where the tested row ends.
        QCOMPARE(below.Ky, (top + height + 0.015 * kH) / kH);
        QCOMPARE(below.MaxBreite, 0.95 * c / kW);
        QCOMPARE(below.MaxHoehe, (0.75 * r - 0.03 * kH) / kH);
        QCOMPARE(below.KAusr, 4);
        QCOMPARE(below.TAusr, 1);
        if (typ < 0)
            return;
        const lw::ObjDataTyp& o = *cells.first();
        QCOMPARE(o.Typ, typ);
        QCOMPARE(o.Ebene, 1);
        QCOMPARE(o.KAusr, 4);
        // The second column's centre: 44 + 246 + 23 + 123 = 436 pixels.
        QCOMPARE(o.Kx, (left + c + gap + c / 2.0) / kW);
        // Query texts sit lower in their cell than picture kinds.
        const double down = typ == lw::kTypZelleAbfrageText ? 0.015 : 0.0035;
        QCOMPARE(o.Ky, (top + down * kH) / kH);
        QCOMPARE(o.MaxBreite, 0.95 * c / kW);
        if (typ == lw::kTypZelleAbfrageText) {
            QCOMPARE(o.Text, u"Wort"_s);
            QVERIFY(o.Bild.isNull());
            return;
        }
        QCOMPARE(o.Bild.size(), QSize(40, 30));
        QCOMPARE(o.BildKenn, u"k"_s);
        QCOMPARE(o.Fsize, 40);
        QCOMPARE(o.BildkarteAnpassen, 1);
        // Only a picture link carries the file name and takes InUebung into PunktInUebung.
        QCOMPARE(o.Text, typ == lw::kTypZelleBildLink ? u"datei.pdf"_s : QString());
        QCOMPARE(o.PunktInUebung, typ == lw::kTypZelleBildLink ? 1 : 0);
    }

    void gridTextCellsWrapAtTheCellEdgeWithTheirGaps()
    {
        lw::Document doc = ClozeDocument(QString(), lw::kUnterTypTabellarisch);
        doc.Header.LueckenTabelleZeilen = 1;
        doc.Header.LueckenTabelleSpalten = 2;
        doc.Header.Zellen[0][0].Text = u"eins zwei drei vier f\u00fcnf sechs sieben acht neun zehn <<elf>>"_s;
        doc.Header.Zellen[0][1].Text = u"<<rechts>>"_s;
        lw::ClozeLayout(doc, true, Page());
        const auto gaps = OfKind(doc, lw::kTypLueckenfeld);
        QCOMPARE(gaps.size(), 2);
        // Cell width round((783 - 23) / 2) = 380: the first cell wraps before its gap.
        const double cellRight = (44 + 380) / double(kW);
        QVERIFY(gaps[0]->Kx < cellRight);
        QVERIFY(gaps[0]->Ky > gaps[1]->Ky);
        QVERIFY(gaps[1]->Kx > cellRight);
        QCOMPARE(doc.Header.TextHoehe, -22);
        // Moving keeps the objects.
        lw::ClozeLayout(doc, false, Page(kW / 2, kH / 2));
        QCOMPARE(OfKind(doc, lw::kTypLueckenfeld).size(), 2);
        QCOMPARE(doc.Header.TextHoehe, -11);
    }

    void gridLinesShowWithTheirLayer_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("layer");
        QTest::addColumn<int>("printMode");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("on") << true << true << 0 << true;
        QTest::newRow("off") << false << true << 0 << false;
        QTest::newRow("layer hidden") << true << false << 0 << false;
        QTest::newRow("layer hidden, but printed") << true << false << 1 << true;
    }
    void gridLinesShowWithTheirLayer()
    {
        QFETCH(bool, on);
        QFETCH(bool, layer);
        QFETCH(int, printMode);
        QFETCH(bool, drawn);
        lw::Document doc = ClozeDocument(QString(), lw::kUnterTypTabellarisch);
        doc.Header.LueckenTabelleZeilen = 2;
        doc.Header.LueckenTabelleSpalten = 2;
        doc.Header.LueckenTabelleLinie = on ? 1 : 0;
        // The value is read with red in its low byte, as the pixel checks against Qt::red show.
        doc.Header.LueckenTabelleLinieCol = 0x0000FF; // red
        doc.Header.Zellen[0][0].Art = lw::kZelleAbfrageText;
        doc.Header.Zellen[1][0].Art = lw::kZelleAbfrageText;
        QImage page(kW, kH, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        lw::LayoutTarget t = Page();
        t.painter = &p;
        // layers[1] is the layer the grid lines follow. In print mode 1 they are drawn even when
        // it is hidden.
        t.layers[1] = layer;
        t.printMode = printMode;
        const QList<int> tops = lw::ClozeGridLayout(doc, true, t);
        p.end();
        QCOMPARE(tops.size(), 3);
        // 30 + round(0.75 × 274) = 30 + 206 = 236.
        QCOMPARE(tops[1], 30 + lw::roundHalfEven(0.75 * lw::roundHalfEven(0.9 * kH / 2)));
        const QColor red(Qt::red);
        QCOMPARE(page.pixelColor(100, tops[1]) == red, drawn);
        // The vertical line runs through the middle of the column gap.
        const int middle = 44 + 380 + 23 / 2;
        QCOMPARE(page.pixelColor(middle, (tops[0] + tops[2]) / 2) == red, drawn);
        // Three pixels below, the page is no longer red, so the line is thinner than that.
        QVERIFY(page.pixelColor(100, tops[1] + 3) != red);
    }
};

QTEST_MAIN(TestClozeLayout)
#include "tst_clozelayout.moc"
