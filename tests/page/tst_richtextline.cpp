/*
 * Tests lw::DrawRichTextLine by looking at the pixels it draws. Each test builds a
 * RichTextLineInput with lineInput and either renders it with a QPainter into a white 640×400
 * image or only measures it. Pixel scans then split the image into bands, which are rows of text,
 * and words, which are runs of columns inside a band. Colour predicates tell red solution ink
 * apart from dark text. Most tests compare a tagged line with a plain equivalent, either exactly
 * through lwtest::sameImage or within a few pixels, and check the returned y. Page-mode tests also
 * pass a Document and a GapObjectCursor and inspect the gap objects written to doc.Objektliste.
 */
#include "document/document.h"
#include "page/richtextline.h"
#include "support/imagecompare.h"

#include <functional>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::RichTextLineInput;
using lw::RichTextMode;

// Registers the enum so that QTest::addColumn<RichTextMode> and QFETCH can carry it through the
// data tables of the mode-driven tests.
Q_DECLARE_METATYPE(lw::RichTextMode)

namespace {

constexpr int kPixels = 24; // character height of every line below
// Pen start of every line; tests check wrapped lines against kLeft plus a few pixels of side
// bearing.
constexpr int kLeft = 10;
constexpr int kTop = 20;
// Image size; kImageHeight is also passed as pageHeight, so Ky times pageHeight gives a pixel row
// of the same image.
constexpr int kImageWidth = 640;
constexpr int kImageHeight = 400;
// Passed as the caller's colour in the colour-tag test, which expects blue-dominant ink from this
// value.
constexpr lw::Colour kWindowsBlue = 0xFF0000;

using Ink = std::function<bool(QRgb)>;

// Counts as ink when the darkest channel is below 160. White (255,255,255) is excluded and faint
// antialiased fringes are ignored, while pure red (255,0,0) counts because its green is 0.
bool anyInk(QRgb p)
{
    return std::min({qRed(p), qGreen(p), qBlue(p)}) < 160;
}

// Strong red only. Red text blended with white, for example (255,180,180), fails the green and
// blue limits and is not counted.
bool redInk(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
}

// Anything drawn that is not the red of a solution: red blended into white keeps its
// red channel full and green equal to blue.
bool nonRedInk(QRgb p)
{
    // White (255,255,255) gives false here, because red is at least 230 and green equals blue.
    // Grey (100,100,100) gives true through red < 230. Light greys with red ≥ 230 also give false,
    // so callers combine this with anyInk where faint pixels matter.
    return qRed(p) < 230 || std::abs(qGreen(p) - qBlue(p)) > 12;
}

// Inclusive range of pixel coordinates; first == -1 marks an empty span, which is the default.
struct Span {
    int first = -1;
    int last = -1;
    bool isEmpty() const { return first < 0; }
    // Inclusive count, for example {3,7} has size 5; an empty span reports 0 instead of
    // last-first+1 = 1.
    int size() const { return isEmpty() ? 0 : last - first + 1; }
    bool contains(int v) const { return !isEmpty() && v >= first && v <= last; }
};

// Shared start values: every test overrides only what it checks, so renders that are compared with
// each other share font height, start point and edges.
RichTextLineInput lineInput(const QString& text, RichTextMode mode = RichTextMode::Plain)
{
    RichTextLineInput in;
    in.text = text;
    in.mode = mode;
    in.fontHeight = -kPixels;
    in.rightEdge = 600;
    in.x = kLeft;
    in.y = kTop;
    in.pageHeight = kImageHeight;
    return in;
}

struct Rendered {
    QImage image;
    int y = 0;
};

// Takes the input by value, so setting painter leaves the caller's copy with whatever painter it
// had. The white fill makes every counted pixel one that DrawRichTextLine drew.
Rendered render(RichTextLineInput in)
{
    Rendered out;
    out.image = QImage(kImageWidth, kImageHeight, QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    in.painter = &painter;
    out.y = lw::DrawRichTextLine(in);
    return out;
}

// Layout without drawing: no painter and measureOnly set. Tests compare its return value with
// render's y to show that measuring follows the same layout.
int measure(RichTextLineInput in)
{
    in.painter = nullptr;
    in.measureOnly = true;
    return lw::DrawRichTextLine(in);
}

QRect wholeImage()
{
    return {0, 0, kImageWidth, kImageHeight};
}

// Intersects area with the image first, so callers may pass rectangles that reach past an edge,
// such as a strip starting left of column 0.
int countInk(const QImage& image, const QRect& area, const Ink& ink = anyInk)
{
    int count = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += ink(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// Columns (horizontal) or rows (vertical) of area that hold ink.
Span inkSpan(const QImage& image, const QRect& area, Qt::Orientation o, const Ink& ink = anyInk)
{
    Span span;
    const QRect r = area & image.rect();
    const int from = o == Qt::Horizontal ? r.left() : r.top();
    const int to = o == Qt::Horizontal ? r.right() : r.bottom();
    // Each strip is one column or one row. Only the first and last inked strip are kept, so blanks
    // inside are ignored: "a  b" yields one span from the a to the b.
    for (int v = from; v <= to; ++v) {
        const QRect strip = o == Qt::Horizontal ? QRect(v, r.top(), 1, r.height())
                                                : QRect(r.left(), v, r.width(), 1);
        if (countInk(image, strip, ink) > 0) {
            if (span.isEmpty())
                span.first = v;
            span.last = v;
        }
    }
    return span;
}

// Runs of rows (horizontal bands) or columns (words within a band) holding ink,
// separated by at least minGap empty ones.
QList<Span> inkRuns(const QImage& image, const QRect& area, Qt::Orientation o, int minGap,
                    const Ink& ink = anyInk)
{
    QList<Span> runs;
    const QRect r = area & image.rect();
    const int from = o == Qt::Horizontal ? r.left() : r.top();
    const int to = o == Qt::Horizontal ? r.right() : r.bottom();
    // Starting the counter at minGap lets the first inked strip open a run even when it is at the
    // area's first coordinate.
    int empty = minGap;
    for (int v = from; v <= to; ++v) {
        const QRect strip = o == Qt::Horizontal ? QRect(v, r.top(), 1, r.height())
                                                : QRect(r.left(), v, r.width(), 1);
        if (countInk(image, strip, ink) == 0) {
            ++empty;
            continue;
        }
        // A gap shorter than minGap joins the previous run. With minGap 5, ink at 10–20 and 24–30
        // gives one run 10–30 (3 blank columns), while ink at 10–20 and 27–30 gives two runs (6
        // blank columns).
        if (empty >= minGap)
            runs.append({v, v});
        // Extends the run just opened or the one still in progress.
        runs.last().last = v;
        empty = 0;
    }
    return runs;
}

// A single empty row separates bands, so two text lines only merge when their ink touches, for
// example descenders meeting the next line's ascenders.
QList<Span> bands(const QImage& image, const Ink& ink = anyInk)
{
    return inkRuns(image, wholeImage(), Qt::Vertical, 1, ink);
}

// Full-width rectangle over a band's rows.
QRect bandRect(const Span& band)
{
    return {0, band.first, kImageWidth, band.size()};
}

// Requires 5 blank columns to split, so the narrow spacing between letters stays inside a word
// while blanks between words split it.
QList<Span> words(const QImage& image, const Span& band)
{
    return inkRuns(image, bandRect(band), Qt::Horizontal, 5);
}

QRect wordRect(const Span& band, const Span& word)
{
    return {word.first, band.first, word.size(), band.size()};
}

// The longest horizontal run of ink in the image: its row and columns.
struct HorizontalRun {
    int row = -1;
    Span columns;
};

// Scans row by row and keeps the widest run of ink matching ink.
HorizontalRun longestRun(const QImage& image, const Ink& ink)
{
    HorizontalRun best;
    for (int y = 0; y < image.height(); ++y) {
        int start = -1;
        // x runs one past the last column and that step is treated as blank, so a run touching the
        // right edge is still closed and measured.
        for (int x = 0; x <= image.width(); ++x) {
            const bool on = x < image.width() && ink(image.pixel(x, y));
            if (on && start < 0)
                start = x;
            if (!on && start >= 0) {
                // Strictly greater, so among equal runs the topmost and then leftmost one wins.
                // Start 10 closed at x 50 gives 40 columns, {10,49}.
                if (x - start > best.columns.size())
                    best = {y, {start, x - 1}};
                start = -1;
            }
        }
    }
    return best;
}

// Dark, non-red ink: finds the write-in line without picking up red solution letters or faint
// fringes.
bool darkLineInk(QRgb p)
{
    return nonRedInk(p) && anyInk(p);
}

} // namespace

// Each private slot is a test; a slot ending in _data fills the table rows that its partner reads
// with QFETCH.
class TestRichTextLine : public QObject {
    Q_OBJECT

private slots:
    void boldWord();
    void italicWord();
    void underlineWord();
    void colourTag_removedAndCallerColourKept_data();
    void colourTag_removedAndCallerColourKept();
    void tagLookalikes_stayText_data();
    void tagLookalikes_stayText();
    void ruledLine();
    void positionTag_data();
    void positionTag();
    void rightAlignTag_data();
    void rightAlignTag();
    void tagsIgnoreCase_data();
    void tagsIgnoreCase();

    void wrapping_atBlanks_data();
    void wrapping_atBlanks();
    void wrapping_longWordIsCut();
    void emptyLine_advancesOneLine();
    void gapModes_haveTallerLines();

    void pageMode_createsThenMovesGapObjects();
    void gapInsideWord_staysTogether();
    void gapWordAtLineStart_staysOnThatLine();
    void worksheetModes_data();
    void worksheetModes();
    void gapWidth_data();
    void gapWidth();

    void measuring_drawsNothingSameY_data();
    void measuring_drawsNothingSameY();
    void pageMode_textLayer_data();
    void pageMode_textLayer();
    void hostileText_terminates_data();
    void hostileText_terminates();
};

void TestRichTextLine::boldWord()
{
    const Rendered bold = render(lineInput(u"one <B>two</B> three"_s));
    const Rendered plain = render(lineInput(u"one two three"_s));
    const QList<Span> b = bands(bold.image);
    const QList<Span> p = bands(plain.image);
    QCOMPARE(b.size(), 1);
    QCOMPARE(p.size(), 1);
    const QList<Span> bw = words(bold.image, b[0]);
    const QList<Span> pw = words(plain.image, p[0]);
    QCOMPARE(bw.size(), 3);
    QCOMPARE(pw.size(), 3);

    // The words before the tag are untouched.
    QCOMPARE(bw[0].first, pw[0].first);
    // Together with the line above, the first word has the same columns in both images; the next
    // check also requires the same amount of ink.
    QCOMPARE(bw[0].last, pw[0].last);
    QCOMPARE(countInk(bold.image, wordRect(b[0], bw[0])),
             countInk(plain.image, wordRect(p[0], pw[0])));

    // The tagged word is wider and carries clearly more ink.
    QVERIFY(bw[1].size() > pw[1].size());
    const int boldInk = countInk(bold.image, wordRect(b[0], bw[1]));
    const int plainInk = countInk(plain.image, wordRect(p[0], pw[1]));
    // Bold must carry more than 125 % of the plain ink. With plain 400 pixels, bold must exceed
    // 500, and integer division makes the limit exactly 500.
    QVERIFY2(boldInk > plainInk * 5 / 4, qPrintable(u"%1 vs %2"_s.arg(boldInk).arg(plainInk)));

    // The word after the closing tag is plain again, only shifted by the wider word.
    QVERIFY(bw[2].first > pw[2].first);
    // Only a shift is allowed for the word after the closing tag: its width may differ by at most
    // one column.
    QVERIFY(std::abs(bw[2].size() - pw[2].size()) <= 1);
    const int afterBold = countInk(bold.image, wordRect(b[0], bw[2]));
    const int afterPlain = countInk(plain.image, wordRect(p[0], pw[2]));
    // Ink after the tag must match plain within one twelfth. With afterPlain 360, the difference
    // may be at most 30.
    QVERIFY2(std::abs(afterBold - afterPlain) * 12 <= afterPlain,
             qPrintable(u"%1 vs %2"_s.arg(afterBold).arg(afterPlain)));
}

void TestRichTextLine::italicWord()
{
    // How far the ink of a word's upper third lies right of its lower third.
    const auto slant = [](const QImage& image, const Span& band, const Span& word) {
        // Mean x of inked pixels between two rows, limited to the word's columns; returns 0 when
        // nothing is inked, so an empty region does not divide by zero.
        const auto centre = [&](int top, int bottom) {
            double sum = 0;
            int n = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = word.first; x <= word.last; ++x) {
                    if (anyInk(image.pixel(x, y))) {
                        sum += x;
                        ++n;
                    }
                }
            }
            return n ? sum / n : 0.0;
        };
        // For a band of 30 rows, third is 10: the top slice is rows first..first+10 and the bottom
        // slice last-10..last. A positive difference means the top lies further right.
        const int third = band.size() / 3;
        return centre(band.first, band.first + third) - centre(band.last - third, band.last);
    };
    const Rendered italic = render(lineInput(u"one <I>HIH</I> three"_s));
    const Rendered plain = render(lineInput(u"one HIH three"_s));
    const Span ib = bands(italic.image).value(0);
    const Span pb = bands(plain.image).value(0);
    const QList<Span> iw = words(italic.image, ib);
    const QList<Span> pw = words(plain.image, pb);
    QCOMPARE(iw.size(), 3);
    QCOMPARE(pw.size(), 3);

    const double upright = slant(plain.image, pb, pw[1]);
    const double leaning = slant(italic.image, ib, iw[1]);
    // Upright text may drift by one pixel at most, while the italic word must lean by two or more.
    QVERIFY2(std::abs(upright) <= 1.0, qPrintable(QString::number(upright)));
    QVERIFY2(leaning >= 2.0, qPrintable(QString::number(leaning)));
    // The word after </I> must slant like its plain counterpart, so the italic state ends at the
    // closing tag.
    QVERIFY(std::abs(slant(italic.image, ib, iw[2]) - slant(plain.image, pb, pw[2])) <= 1.0);
}

void TestRichTextLine::underlineWord()
{
    // The rows in which ink covers at least 90 % of the columns of span.
    const auto fullRows = [](const QImage& image, const Span& columns) {
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            // Integer form of 90 %: a word 50 columns wide needs 45 inked columns in the row.
            if (countInk(image, QRect(columns.first, y, columns.size(), 1)) * 10 >=
                columns.size() * 9)
                rows.append(y);
        }
        return rows;
    };
    const Rendered underlined = render(lineInput(u"<U>word</U> next"_s));
    const Rendered plain = render(lineInput(u"word next"_s));
    const QList<Span> pw = words(plain.image, bands(plain.image).value(0));
    QCOMPARE(pw.size(), 2);

    // Plain letters alone never fill 90 % of a row, so any full row in the underlined image comes
    // from the underline.
    QVERIFY(fullRows(plain.image, pw[0]).isEmpty());
    const QList<int> rows = fullRows(underlined.image, pw[0]);
    QVERIFY(!rows.isEmpty());
    // The line lies under the letters, and the next word has none.
    const Span letters =
        inkSpan(plain.image, QRect(pw[0].first, 0, pw[0].size(), kImageHeight), Qt::Vertical);
    for (int row : rows) {
        // An underline row may lie at most five rows above the bottom of the plain letters, and
        // anywhere below.
        QVERIFY2(row > letters.last - 6, qPrintable(QString::number(row)));
        // Inside the next word, trimmed by two columns on each side, less than a quarter of the
        // row may be inked, so the underline stops at </U>.
        QVERIFY(countInk(underlined.image, QRect(pw[1].first + 2, row, pw[1].size() - 4, 1)) <
                pw[1].size() / 4);
    }
}

void TestRichTextLine::colourTag_removedAndCallerColourKept_data()
{
    // Each row pairs a colour-tagged text with the same text stripped of tags; the last row opens
    // a tag that is never closed.
    QTest::addColumn<QString>("tagged");
    QTest::addColumn<QString>("plain");
    QTest::newRow("around a word") << u"a <@COL=0000FF>word</@COL> b"_s << u"a word b"_s;
    QTest::newRow("lower case") << u"<@col=00ff00>gr\u00fcn</@col>"_s << u"gr\u00fcn"_s;
    QTest::newRow("never closed") << u"x <@COL=FFFFFF>y"_s << u"x y"_s;
}

void TestRichTextLine::colourTag_removedAndCallerColourKept()
{
    QFETCH(QString, tagged);
    QFETCH(QString, plain);
    RichTextLineInput a = lineInput(tagged);
    RichTextLineInput b = lineInput(plain);
    // Both lines get the same caller colour, so an identical image shows that the tag's own colour
    // was dropped.
    a.colour = b.colour = kWindowsBlue;
    const Rendered ra = render(a);
    const Rendered rb = render(b);
    QString why;
    // Tolerance 0: the tagged and plain renders must match pixel for pixel, so the tag takes no
    // width either.
    QVERIFY2(lwtest::sameImage(ra.image, rb.image, 0, &why), qPrintable(why));
    QCOMPARE(ra.y, rb.y);

    // Every strongly inked pixel is blue: the Windows colour value was read as BGR.
    int strong = 0;
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            const QRgb p = ra.image.pixel(x, y);
            // Strong pixels must be blue with low red and green. The loop also checks that no
            // pixel has more red than blue.
            if (qBlue(p) > 200 && qRed(p) < 100) {
                ++strong;
                QVERIFY(qGreen(p) < 100);
            }
            QVERIFY(qBlue(p) >= qRed(p));
        }
    }
    // Requires some strong pixels, so an image with no dark text cannot pass the colour checks
    // above.
    QVERIFY(strong > 20);
}

void TestRichTextLine::tagLookalikes_stayText_data()
{
    // Each row is a malformed tag that must be drawn as ordinary characters.
    QTest::addColumn<QString>("text");
    QTest::newRow("five hex digits") << u"<@COL=12345>"_s;
    QTest::newRow("not hex") << u"<@COL=12345G>"_s;
    QTest::newRow("one digit position") << u"<@POSX=5%>"_s;
    QTest::newRow("position without %") << u"<@POSX=50>"_s;
    QTest::newRow("one digit field") << u"<@REB=3>"_s;
    QTest::newRow("double letter") << u"<BB>"_s;
    QTest::newRow("blank inside") << u"< B>"_s;
}

void TestRichTextLine::tagLookalikes_stayText()
{
    QFETCH(QString, text);
    // A trailing "x" gives a fixed reference point against the lone "x".
    const Rendered r = render(lineInput(text + u"x"_s));
    const Rendered x = render(lineInput(u"x"_s));
    // The look-alike is drawn, so the ink starts where "x" alone would and runs far past it.
    const Span all = inkSpan(r.image, wholeImage(), Qt::Horizontal);
    const Span alone = inkSpan(x.image, wholeImage(), Qt::Horizontal);
    // Ink starts within two pixels of where "x" alone starts, and the look-alike adds more than 30
    // columns of ink.
    QVERIFY(all.first <= alone.first + 2);
    QVERIFY(all.size() > alone.size() + 30);
}

void TestRichTextLine::ruledLine()
{
    // y returned after one plain line; the row just above it is taken as the last row of that
    // line.
    const int oneLine = render(lineInput(u"Name:"_s)).y;
    RichTextLineInput in = lineInput(u"Name:<@LINIE>after"_s);
    in.rightEdge = 400;
    const Rendered r = render(in);
    const int row = oneLine - 1; // the last row of the first line
    const Span name = inkSpan(render(lineInput(u"Name:"_s)).image, wholeImage(), Qt::Horizontal);

    const Span onRow = inkSpan(r.image, QRect(0, row, kImageWidth, 1), Qt::Horizontal);
    // The rule starts at most six columns after the last ink of "Name:".
    QVERIFY2(onRow.first >= name.last && onRow.first <= name.last + 6,
             qPrintable(u"%1 after %2"_s.arg(onRow.first).arg(name.last)));
    // With rightEdge 400, the rule must end in column 399 or 400.
    QVERIFY(onRow.last >= 399 && onRow.last <= 400);
    // Every column in the span is inked, so the rule is unbroken.
    QCOMPARE(countInk(r.image, QRect(onRow.first, row, onRow.size(), 1)), onRow.size());
    // One pixel thick.
    QCOMPARE(countInk(r.image, QRect(200, row - 1, 200, 1)), 0);
    QCOMPARE(countInk(r.image, QRect(200, row + 1, 200, 1)), 0);

    // The pen ends at the right edge, so the following text starts the next line.
    const QList<Span> b = bands(r.image);
    // Bands are split by empty rows, so the rule, lying on the bottom row of the first line,
    // counts as its own band.
    QCOMPARE(b.size(), 3); // "Name:", the line, "after"
    const Span after = inkSpan(r.image, bandRect(b[2]), Qt::Horizontal);
    // "after" starts at the left margin of a new line.
    QVERIFY(after.first >= kLeft && after.first <= kLeft + 3);
}

void TestRichTextLine::positionTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<int>("x");
    QTest::newRow("half") << u"<@POSX=50%>"_s << 400 << 200;
    QTest::newRow("half, tie to even below") << u"<@POSX=50%>"_s << 401 << 200;
    QTest::newRow("half, tie to even above") << u"<@POSX=50%>"_s << 403 << 202;
    QTest::newRow("leading zero") << u"<@POSX=07%>"_s << 300 << 21;
    QTest::newRow("left of the start") << u"<@POSX=00%>"_s << 300 << 0;
    QTest::newRow("after text") << u"Hx<@POSX=50%>"_s << 400 << 200;
}

void TestRichTextLine::positionTag()
{
    QFETCH(QString, tag);
    QFETCH(int, rightEdge);
    QFETCH(int, x);
    // The tagged line is compared with an untagged "Hx" placed directly at the expected x.
    RichTextLineInput tagged = lineInput(tag + u"Hx"_s);
    tagged.rightEdge = rightEdge;
    RichTextLineInput placed = lineInput(u"Hx"_s);
    placed.rightEdge = rightEdge;
    placed.x = x;
    Rendered a = render(tagged);
    const Rendered b = render(placed);
    // For the row that draws "Hx" before the tag, that prefix is painted out so only the text
    // after the tag is compared.
    if (tag.startsWith(u"Hx"_s)) {
        // The text before the tag stays where it was; only the part after it is compared.
        const Span before = inkSpan(render(lineInput(u"Hx"_s)).image, wholeImage(), Qt::Horizontal);
        // Whitens every column up to the last ink of a lone "Hx", which covers the prefix and
        // leaves the positioned copy further right.
        QPainter(&a.image).fillRect(QRect(0, 0, before.last + 1, kImageHeight), Qt::white);
    }
    QString why;
    QVERIFY2(lwtest::sameImage(a.image, b.image, 0, &why), qPrintable(why));
}

void TestRichTextLine::rightAlignTag_data()
{
    QTest::addColumn<QString>("tagged");
    QTest::addColumn<QString>("digits");
    // The reference text is three zeros plus a bar, matching the field width of 3. In the second
    // row, a field of 2 takes "ii" and the "7" follows as normal text.
    QTest::newRow("three in three") << u"<@REB=03>7ii|"_s << u"000|"_s;
    QTest::newRow("two in two, then one") << u"<@REB=02>ii7|"_s << u"007|"_s;
    QTest::newRow("lower case") << u"<@reb=03>7ii|"_s << u"000|"_s;
}

void TestRichTextLine::rightAlignTag()
{
    QFETCH(QString, tagged);
    QFETCH(QString, digits);
    const Rendered a = render(lineInput(tagged));
    const Rendered b = render(lineInput(digits));
    const Span aText = inkSpan(a.image, wholeImage(), Qt::Horizontal);
    const Span bText = inkSpan(b.image, wholeImage(), Qt::Horizontal);
    // The field is as wide as the digits: the bar after it stands where it does after them.
    QVERIFY2(std::abs(aText.last - bText.last) <= 1,
             qPrintable(u"%1 vs %2"_s.arg(aText.last).arg(bText.last)));
    // The narrow characters are pushed to the right end of the field, not set at its start.
    QVERIFY2(aText.first >= bText.first + 8,
             qPrintable(u"%1 vs %2"_s.arg(aText.first).arg(bText.first)));
}

void TestRichTextLine::tagsIgnoreCase_data()
{
    QTest::addColumn<QString>("mixed");
    QTest::addColumn<QString>("upper");
    // Mixed-case opening and closing tags, and lower-case hex digits, must render exactly like the
    // upper-case forms.
    QTest::newRow("bold") << u"a <b>bold</B> c"_s << u"a <B>bold</B> c"_s;
    QTest::newRow("italic") << u"a <i>it</I> c"_s << u"a <I>it</I> c"_s;
    QTest::newRow("underline") << u"a <u>un</u> c"_s << u"a <U>un</U> c"_s;
    QTest::newRow("colour") << u"a <@Col=aBcDeF>co</@col> c"_s << u"a <@COL=ABCDEF>co</@COL> c"_s;
    QTest::newRow("line") << u"a<@Linie>c"_s << u"a<@LINIE>c"_s;
    QTest::newRow("position") << u"a<@posx=40%>c"_s << u"a<@POSX=40%>c"_s;
}

void TestRichTextLine::tagsIgnoreCase()
{
    QFETCH(QString, mixed);
    QFETCH(QString, upper);
    const Rendered a = render(lineInput(mixed));
    const Rendered b = render(lineInput(upper));
    QString why;
    QVERIFY2(lwtest::sameImage(a.image, b.image, 0, &why), qPrintable(why));
    // The returned y must match as well, so case does not change the layout.
    QCOMPARE(a.y, b.y);
}

void TestRichTextLine::wrapping_atBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rightEdge");
    // Empty tags end the pending run between a blank and the next word; the word must
    // still move whole.
    const QString plain = u"mmm  mmm  mmm  mmm  mmm  mmm  mmm"_s;
    const QString tagged = u"mmm  <B></B>mmm  <U></U>mmm  <I></I>mmm  <@COL=000000>mmm  "
                           "</@COL>mmm  <B></B>mmm"_s;
    // Edges that end lines in the middle of a word, on a blank and between the two.
    for (int edge : {200, 223, 240, 250, 277, 310}) {
        QTest::addRow("plain, right edge %d", edge) << plain << edge;
        QTest::addRow("tags, right edge %d", edge) << tagged << edge;
    }
}

void TestRichTextLine::wrapping_atBlanks()
{
    QFETCH(QString, text);
    QFETCH(int, rightEdge);
    const Rendered single = render(lineInput(u"mmm"_s));
    const Span word = inkSpan(single.image, wholeImage(), Qt::Horizontal);

    RichTextLineInput in = lineInput(text);
    in.rightEdge = rightEdge;
    in.rightMargin = 20;
    // Right end allowed for ink: 10 pixels inside the margin. Edge 250 with margin 20 gives 220.
    const int limit = in.rightEdge - in.rightMargin - 10;
    const Rendered r = render(in);
    const QList<Span> b = bands(r.image);
    QVERIFY2(b.size() >= 3, qPrintable(QString::number(b.size())));

    int wordCount = 0;
    for (const Span& band : b) {
        const QList<Span> w = words(r.image, band);
        // Lines break between words only, and the blanks before a wrapped line are skipped.
        QCOMPARE(w.first().first, word.first);
        QVERIFY(w.last().last <= limit);
        for (const Span& each : w)
            QVERIFY(std::abs(each.size() - word.size()) <= 1);
        wordCount += static_cast<int>(w.size());
        // A line is not given up early: one more word would have run past the limit.
        if (w.size() >= 2 && band.first != b.last().first) {
            const int pitch = w[1].first - w[0].first;
            // Pitch is the start-to-start distance of words. Words at 12 and 60 give a pitch of
            // 48; a last word at 108 with size 40 gives 108+48+40 = 196, which must exceed the
            // limit.
            QVERIFY(w.last().first + pitch + word.size() > limit);
        }
    }
    // All seven words appear once in total across the bands.
    QCOMPARE(wordCount, 7);

    // Lines follow at one pitch, and the returned y counts each of them.
    const int pitch = b[1].first - b[0].first;
    for (qsizetype i = 2; i < b.size(); ++i)
        QCOMPARE(b[i].first - b[i - 1].first, pitch);
    // Each wrapped line adds exactly one pitch to the returned y beyond a single line's y.
    QCOMPARE(r.y - single.y, static_cast<int>(b.size() - 1) * pitch);

    // Blanks at the start of the source line are kept.
    const Rendered indented = render(lineInput(u"  mmm"_s));
    // Two leading blanks must shift the ink by at least 8 pixels.
    QVERIFY(inkSpan(indented.image, wholeImage(), Qt::Horizontal).first >= word.first + 8);
}

void TestRichTextLine::wrapping_longWordIsCut()
{
    RichTextLineInput in = lineInput(u"Donaudampfschifffahrtsgesellschaft"_s);
    in.rightEdge = 200;
    const Rendered r = render(in);
    const QList<Span> b = bands(r.image);
    QVERIFY(b.size() >= 2);
    for (const Span& band : b) {
        // Pieces of the cut word start at the left margin and stay within rightEdge minus 10.
        const Span s = inkSpan(r.image, bandRect(band), Qt::Horizontal);
        QVERIFY(s.first <= kLeft + 3);
        QVERIFY(s.last <= in.rightEdge - 10);
    }
}

void TestRichTextLine::emptyLine_advancesOneLine()
{
    const Rendered empty = render(lineInput(QString()));
    // An empty line draws nothing but advances y exactly like a one-word line.
    QCOMPARE(countInk(empty.image, wholeImage()), 0);
    QCOMPARE(empty.y, render(lineInput(u"mmm"_s)).y);
    RichTextLineInput next = lineInput(QString());
    next.y = empty.y;
    // Starting from the previous result, an empty line adds the same amount again, so the advance
    // does not depend on the start y.
    QCOMPARE(render(next).y - empty.y, empty.y - kTop);

    // A source line starts a little below the y it is given; lines wrapped from it
    // follow at the bare pitch.
    RichTextLineInput two = lineInput(u"mmm mmm"_s);
    two.rightEdge = 100;
    // "mmm mmm" at rightEdge 100 takes two lines, so its y minus the one-line y is the bare pitch
    // of a wrapped line.
    const int pitch = measure(two) - empty.y;
    // Extra room of a source line's first line, as a fraction of the pitch. Pitch 28 with a first
    // advance of 38 gives 10/28 ≈ 0.36.
    const double room = double(empty.y - kTop - pitch) / pitch;
    QVERIFY2(room > 0.3 && room < 0.42, qPrintable(QString::number(room)));
}

void TestRichTextLine::gapModes_haveTallerLines()
{
    // The pitch of wrapped lines, from the returned y of one and two lines.
    const auto pitch = [](RichTextMode mode) {
        RichTextLineInput one = lineInput(u"mmm"_s, mode);
        RichTextLineInput two = lineInput(u"mmm mmm"_s, mode);
        two.rightEdge = 100;
        return measure(two) - measure(one);
    };
    const int plain = pitch(RichTextMode::Plain);
    QVERIFY(plain > kPixels);
    // Measure mode uses the plain pitch, which the measuring test relies on when it compares
    // Measure with Plain.
    QCOMPARE(pitch(RichTextMode::Measure), plain);
    for (RichTextMode mode : {RichTextMode::Worksheet, RichTextMode::WorksheetOverlay,
                              RichTextMode::WorksheetSolution, RichTextMode::Page}) {
        const double ratio = double(pitch(mode)) / plain;
        // Gap-capable modes use a pitch 5–15 % larger than plain.
        QVERIFY2(ratio > 1.05 && ratio < 1.15, qPrintable(QString::number(ratio)));
    }
}

void TestRichTextLine::pageMode_createsThenMovesGapObjects()
{
    lw::Document doc;
    // An existing non-gap object at index 0; it must keep its place and coordinates through both
    // passes.
    doc.AddObject(lw::kTypFixeBeschriftung, 1, u"label"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);

    // First pass: two lines, three gaps, objects created.
    lw::GapObjectCursor pass{doc};
    RichTextLineInput first = lineInput(u"Das <<Haus|Heim>> ist <<rot>> gp."_s, RichTextMode::Page);
    first.createObjects = true;
    first.gapObjects = &pass;
    const Rendered r1 = render(first);
    RichTextLineInput second = first;
    second.text = u"Und <<blau>> auch."_s;
    // The second line starts at the y returned by the first, as consecutive lines of a page would.
    second.y = r1.y;
    render(second);

    QCOMPARE(doc.Objektliste.size(), 4);
    // lastUsed is the index of the last gap object written, here the third gap at index 3.
    QCOMPARE(pass.lastUsed, 3);
    const QStringList texts{u"Haus"_s, u"rot"_s, u"blau"_s};
    // BildKenn keeps every alternative between bars, while Text holds only the first alternative.
    const QStringList kenn{u"|Haus|Heim|"_s, u"|rot|"_s, u"|blau|"_s};
    for (int i = 1; i <= 3; ++i) {
        const lw::ObjDataTyp& o = doc.Objektliste[i];
        QCOMPARE(o.Typ, lw::kTypLueckenfeld);
        QCOMPARE(o.Ebene, 1);
        QCOMPARE(o.Text, texts[i - 1]);
        QCOMPARE(o.BildKenn, kenn[i - 1]);
        QCOMPARE(o.KAusr, 2);
        QCOMPARE(o.TAusr, 0);
        QCOMPARE(o.Sline, 0);
        QCOMPARE(o.Fsize, 0);
        QCOMPARE(o.Zustand, -1);
        // Sx and Sy start equal to Kx and Ky on creation.
        QCOMPARE(o.Sx, o.Kx);
        QCOMPARE(o.Sy, o.Ky);
    }
    QCOMPARE(doc.Objektliste[0].Kx, 0.5);

    // Each gap's point is the bottom centre of the blank between its neighbours.
    const Span band = bands(r1.image).value(0);
    const QList<Span> w = words(r1.image, band);
    QCOMPARE(w.size(), 3); // "Das", "ist", "gp."
    for (int gap = 0; gap < 2; ++gap) {
        // Kx is stored as a fraction of rightEdge. For example 0.1 × 600 gives pixel column 60.
        const double centre = doc.Objektliste[gap + 1].Kx * first.rightEdge;
        const double between = (w[gap].last + w[gap + 1].first) / 2.0;
        QVERIFY2(std::abs(centre - between) <= 3.0,
                 qPrintable(u"gap %1: %2 vs %3"_s.arg(gap).arg(centre).arg(between)));
    }
    // Ky is a fraction of pageHeight; the gap point lies 2–7 rows below the text band.
    const double bottom = doc.Objektliste[1].Ky * first.pageHeight;
    QVERIFY2(bottom - band.last >= 2.0 && bottom - band.last <= 7.0,
             qPrintable(u"%1 below %2"_s.arg(bottom).arg(band.last)));
    // Both gaps of the first line share one Ky, while the gap on the second source line lies
    // lower.
    QCOMPARE(doc.Objektliste[2].Ky, doc.Objektliste[1].Ky);
    QVERIFY(doc.Objektliste[3].Ky > doc.Objektliste[2].Ky);

    // Second pass, narrower and without creation: the same objects move.
    const double oldRotKy = doc.Objektliste[2].Ky;
    // A fresh cursor starts again at the first gap object; with creation off, the existing entries
    // are updated in order.
    lw::GapObjectCursor again{doc};
    first.createObjects = second.createObjects = false;
    first.gapObjects = second.gapObjects = &again;
    // At 180 pixels the first line wraps, so "rot" moves to a later line.
    first.rightEdge = second.rightEdge = 180;
    const Rendered n1 = render(first);
    second.y = n1.y;
    render(second);
    QCOMPARE(doc.Objektliste.size(), 4);
    QCOMPARE(again.lastUsed, 3);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(doc.Objektliste[i].Text, texts[i - 1]);
    QVERIFY(doc.Objektliste[2].Ky > oldRotKy); // "rot" wrapped to a later line
    QVERIFY(doc.Objektliste[3].Ky > doc.Objektliste[2].Ky);
    const QList<Span> nw = words(n1.image, bands(n1.image).value(0));
    QVERIFY(nw.size() >= 2);
    const double centre = doc.Objektliste[1].Kx * first.rightEdge;
    // The first gap's new centre still lies between the first two words of the narrower first
    // line.
    QVERIFY(centre > nw[0].last && centre < nw[1].first);

    // Without creation a document without gap objects stays without them.
    lw::Document empty;
    lw::GapObjectCursor none{empty};
    first.gapObjects = &none;
    render(first);
    QVERIFY(empty.Objektliste.isEmpty());
    QCOMPARE(none.lastUsed, -1);
}

void TestRichTextLine::gapInsideWord_staysTogether()
{
    bool sameLineSeen = false;
    bool movedSeen = false;
    // Sweeps the right edge in 4-pixel steps so that both outcomes occur: the gap word fitting on
    // the current line and moving to the next.
    for (int rightEdge = 140; rightEdge <= 460; rightEdge += 4) {
        RichTextLineInput in =
            lineInput(u"mmm mmm Kinder<<tante>>zeit mm"_s, RichTextMode::WorksheetSolution);
        in.rightEdge = rightEdge;
        const Rendered r = render(in);
        const QString at = u"right edge %1"_s.arg(rightEdge);

        const QList<Span> redBands = bands(r.image, redInk);
        // Exactly one red band at every width, so the solution inside "Kinder…zeit" is not split
        // across lines.
        QVERIFY2(redBands.size() == 1, qPrintable(at));
        const Span red = redBands[0];
        const Span redCols = inkSpan(r.image, bandRect(red), Qt::Horizontal, redInk);
        // Only the rows of the red letters, above the write-in line.
        const Span left = inkSpan(r.image, QRect(redCols.first - 14, red.first, 13, red.size()),
                                  Qt::Horizontal, nonRedInk);
        const Span right = inkSpan(r.image, QRect(redCols.last + 1, red.first, 8, red.size()),
                                   Qt::Horizontal, nonRedInk);
        QVERIFY2(!left.isEmpty(), qPrintable(at + u": nothing before the gap"_s));
        QVERIFY2(!right.isEmpty(), qPrintable(at + u": nothing after the gap"_s));

        // Where "Kinder" goes when nothing follows it.
        RichTextLineInput withoutGap = in;
        withoutGap.text = u"mmm mmm Kinder"_s;
        const Rendered alone = render(withoutGap);
        // Last band of the same text cut before the gap: the line where "Kinder" lands with
        // nothing after it.
        const Span kinderLine = bands(alone.image).last();
        const Span start = inkSpan(r.image, QRect(0, red.first, kImageWidth, red.size()),
                                   Qt::Horizontal, nonRedInk);
        // If the red lies below that line, the combined word must have moved as a whole.
        if (red.first > kinderLine.last) {
            // The gap did not fit behind "mmm": the whole word opens the next line.
            QVERIFY2(start.first <= kLeft + 3, qPrintable(at));
            QCOMPARE(countInk(r.image, QRect(0, kinderLine.first, kImageWidth, kinderLine.size()),
                              redInk),
                     0);
            movedSeen = true;
        } else {
            // Otherwise the gap shares the line that "Kinder" alone occupies.
            QVERIFY2(kinderLine.contains(red.first), qPrintable(at));
            sameLineSeen = true;
        }
    }
    // Both branches must have been reached during the sweep, or the test proves less than it
    // claims.
    QVERIFY(sameLineSeen);
    QVERIFY(movedSeen);
}

void TestRichTextLine::gapWordAtLineStart_staysOnThatLine()
{
    // "Kinder" alone fits, with the gap it does not.
    RichTextLineInput in = lineInput(u"Kinder<<tante>>zeit"_s, RichTextMode::WorksheetSolution);
    // 100 pixels fits "Kinder" alone but not the word with its gap.
    in.rightEdge = 100;
    const Rendered r = render(in);
    const Span firstBand = bands(r.image).value(0);
    QVERIFY(countInk(r.image, bandRect(firstBand), redInk) > 0);
    QVERIFY(countInk(r.image, bandRect(firstBand), nonRedInk) > 0);
    // Everything, the write-in line included, stays within the first line.
    const int firstLineEnd = measure(lineInput(u"Kinder"_s, RichTextMode::WorksheetSolution));
    QVERIFY(inkSpan(r.image, wholeImage(), Qt::Vertical).last < firstLineEnd);
}

void TestRichTextLine::worksheetModes_data()
{
    QTest::addColumn<RichTextMode>("mode");
    // writeInLine: a dark line is expected under the gap. solution: red answer text is expected.
    QTest::addColumn<bool>("writeInLine");
    QTest::addColumn<bool>("solution");
    QTest::newRow("worksheet") << RichTextMode::Worksheet << true << false;
    QTest::newRow("overlay") << RichTextMode::WorksheetOverlay << false << true;
    QTest::newRow("with solutions") << RichTextMode::WorksheetSolution << true << true;
}

void TestRichTextLine::worksheetModes()
{
    QFETCH(RichTextMode, mode);
    QFETCH(bool, writeInLine);
    QFETCH(bool, solution);
    const QString text = u"Das <<Haus|Heim>> ist"_s;
    const Rendered r = render(lineInput(text, mode));
    // Positions of "Das" and "ist" without a gap, drawn in plain worksheet mode.
    const Rendered textOnly = render(lineInput(u"Das ist"_s, RichTextMode::Worksheet));
    const QList<Span> w = words(textOnly.image, bands(textOnly.image).value(0));
    QCOMPARE(w.size(), 2);

    // Where the page would put the gap's point: 4 pixels below the write-in line.
    lw::Document doc;
    lw::GapObjectCursor pass{doc};
    RichTextLineInput page = lineInput(text, RichTextMode::Page);
    page.createObjects = true;
    page.gapObjects = &pass;
    render(page);
    QCOMPARE(doc.Objektliste.size(), 1);
    // Page mode computes the gap point; scaling Ky by pageHeight and rounding gives its pixel row
    // in the same image.
    const int gapBottom = qRound(doc.Objektliste[0].Ky * page.pageHeight);

    // The widest run of dark non-red ink is taken as the write-in line.
    const HorizontalRun line = longestRun(r.image, darkLineInk);
    const Span dasIst = inkSpan(r.image, wholeImage(), Qt::Horizontal, nonRedInk);
    const Span red = inkSpan(r.image, wholeImage(), Qt::Horizontal, redInk);
    if (writeInLine) {
        QVERIFY2(line.columns.size() > 40, qPrintable(QString::number(line.columns.size())));
        // The line lies exactly four rows above the gap point.
        QCOMPARE(line.row, gapBottom - 4);
        QVERIFY(line.columns.first > w[0].last);
        // The text after the gap is pushed right by it.
        QVERIFY(dasIst.last > w[1].last + 40);
    } else {
        // The overlay draws no dark ink at all: no text and no line, only red.
        QCOMPARE(countInk(r.image, wholeImage(), nonRedInk), 0);
    }
    if (solution) {
        QVERIFY(countInk(r.image, wholeImage(), redInk) > 30);
        QVERIFY(red.first > w[0].last);
        const Span redRows = inkSpan(r.image, wholeImage(), Qt::Vertical, redInk);
        // Red letters end above the write-in line's row.
        QVERIFY(redRows.last < gapBottom - 4);
        if (writeInLine)
            QVERIFY(red.last < line.columns.last);
    } else {
        QCOMPARE(countInk(r.image, wholeImage(), redInk), 0);
    }
    if (writeInLine) {
        // Black text on both sides of the gap, none inside it above the line.
        QVERIFY(countInk(r.image, QRect(0, 0, line.columns.first, kImageHeight), nonRedInk) > 0);
        QVERIFY(countInk(r.image, QRect(line.columns.last + 1, 0, kImageWidth, kImageHeight),
                         nonRedInk) > 0);
        QCOMPARE(countInk(r.image,
                          QRect(line.columns.first + 2, 0, line.columns.size() - 4, line.row),
                          nonRedInk),
                 0);
    }
}

void TestRichTextLine::gapWidth_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<int>("minA");
    QTest::addColumn<int>("boxA");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("minB");
    QTest::addColumn<int>("boxB");
    // Expected la divided by lb, where la and lb are the write-in line lengths for texts a and b.
    QTest::addColumn<double>("ratio"); // width of gap a / width of gap b

    QTest::newRow("short answers take the floor")
        << u"<<a>>"_s << 3 << 5 << u"<<i>>"_s << 3 << 5 << 1.0;
    QTest::newRow("two X without a minimum")
        << u"<<a>>"_s << 0 << 5 << u"<<XX>>"_s << 0 << 5 << 1.0;
    QTest::newRow("minimum counts X")
        << u"<<a>>"_s << 10 << 5 << u"<<XXXXXXXXXX>>"_s << 3 << 5 << 1.0;
    QTest::newRow("only the first alternative")
        << u"<<Dach|Donaudampfschiff>>"_s << 3 << 5 << u"<<Dach>>"_s << 3 << 5 << 1.0;
    QTest::newRow("box size 200 %") << u"<<Haus>>"_s << 3 << 15 << u"<<Haus>>"_s << 3 << 5 << 2.0;
    QTest::newRow("box size 150 %") << u"<<Haus>>"_s << 3 << 10 << u"<<Haus>>"_s << 3 << 5 << 1.5;
    QTest::newRow("box size 50 %") << u"<<Haus>>"_s << 3 << 0 << u"<<Haus>>"_s << 3 << 5 << 0.5;
}

void TestRichTextLine::gapWidth()
{
    QFETCH(QString, a);
    QFETCH(int, minA);
    QFETCH(int, boxA);
    QFETCH(QString, b);
    QFETCH(int, minB);
    QFETCH(int, boxB);
    QFETCH(double, ratio);
    // Renders a single gap in worksheet mode and takes its longest ink run, the write-in line, as
    // the gap width.
    const auto lineLength = [](const QString& gap, int minLuecke, int box) {
        RichTextLineInput in = lineInput(gap, RichTextMode::Worksheet);
        in.minLuecke = minLuecke;
        in.boxSizeIndex = box;
        return longestRun(render(in).image, anyInk).columns.size();
    };
    const int la = lineLength(a, minA, boxA);
    const int lb = lineLength(b, minB, boxB);
    // A reference line over 20 pixels keeps the 3-pixel tolerance below small relative to it.
    QVERIFY(lb > 20);
    // With lb 60 and ratio 1.5, la must lie between 87 and 93.
    QVERIFY2(std::abs(la - ratio * lb) <= 3.0, qPrintable(u"%1 vs %2"_s.arg(la).arg(lb)));
}

void TestRichTextLine::measuring_drawsNothingSameY_data()
{
    QTest::addColumn<RichTextMode>("mode");
    QTest::addColumn<bool>("measureOnly");
    QTest::addColumn<RichTextMode>("drawn");
    // drawn is the mode used for the drawn reference; Measure mode is checked without measureOnly,
    // and the other modes with it.
    QTest::newRow("measuring mode") << RichTextMode::Measure << false << RichTextMode::Plain;
    QTest::newRow("plain") << RichTextMode::Plain << true << RichTextMode::Plain;
    QTest::newRow("worksheet") << RichTextMode::Worksheet << true << RichTextMode::Worksheet;
    QTest::newRow("overlay") << RichTextMode::WorksheetOverlay << true
                             << RichTextMode::WorksheetOverlay;
    QTest::newRow("solutions") << RichTextMode::WorksheetSolution << true
                               << RichTextMode::WorksheetSolution;
    QTest::newRow("page") << RichTextMode::Page << true << RichTextMode::Page;
}

void TestRichTextLine::measuring_drawsNothingSameY()
{
    QFETCH(RichTextMode, mode);
    QFETCH(bool, measureOnly);
    QFETCH(RichTextMode, drawn);
    // A line that uses bold, italic, gaps with alternatives, a rule, a right-aligned field and
    // wrapping at rightEdge 300.
    const QString text = u"Ein <B>langer</B> Satz mit <<L\u00fccke|x>> und noch <<mehr>> "
                         "W\u00f6rtern, der<@LINIE> umbricht und <@REB=03>7ab <I>weiter</I> "
                         "geht."_s;
    lw::Document doc;
    lw::GapObjectCursor pass{doc};
    RichTextLineInput in = lineInput(text, mode);
    in.rightEdge = 300;
    in.measureOnly = measureOnly;
    in.createObjects = true;
    in.gapObjects = &pass;
    const Rendered measured = render(in);
    // Nothing is drawn, and despite createObjects no gap object is written.
    QCOMPARE(countInk(measured.image, wholeImage()), 0);
    QVERIFY(doc.Objektliste.isEmpty());
    // measure() with a null painter must give the same y as the painted measuring run.
    QCOMPARE(measure(in), measured.y);

    RichTextLineInput reference = in;
    reference.mode = drawn;
    reference.measureOnly = false;
    const Rendered r = render(reference);
    QVERIFY(countInk(r.image, wholeImage()) > 0);
    // Wrapping is confirmed by an advance of more than three character heights.
    QVERIFY(r.y - kTop > 3 * kPixels); // the text wraps
    QCOMPARE(measured.y, r.y);
}

void TestRichTextLine::pageMode_textLayer_data()
{
    QTest::addColumn<bool>("layerShown");
    QTest::addColumn<bool>("exerciseRuns");
    QTest::addColumn<bool>("textDrawn");
    // Text appears when the layer is shown or an exercise runs; only hidden without an exercise
    // draws nothing.
    QTest::newRow("layer shown") << true << false << true;
    QTest::newRow("layer hidden") << false << false << false;
    QTest::newRow("layer hidden, exercise") << false << true << true;
}

void TestRichTextLine::pageMode_textLayer()
{
    QFETCH(bool, layerShown);
    QFETCH(bool, exerciseRuns);
    QFETCH(bool, textDrawn);
    lw::Document doc;
    lw::GapObjectCursor pass{doc};
    RichTextLineInput in = lineInput(u"Ein <<Wort>> und eine Linie<@LINIE>"_s, RichTextMode::Page);
    in.createObjects = true;
    in.gapObjects = &pass;
    in.textLayerShown = layerShown;
    in.exerciseRuns = exerciseRuns;
    const Rendered r = render(in);
    // Ink is present exactly when textDrawn says so.
    QCOMPARE(countInk(r.image, wholeImage()) > 0, textDrawn);
    // The gap objects are laid out either way.
    QCOMPARE(doc.Objektliste.size(), 1);
    RichTextLineInput shown = in;
    shown.textLayerShown = true;
    lw::Document other;
    lw::GapObjectCursor otherPass{other};
    shown.gapObjects = &otherPass;
    // Showing the layer changes neither the returned y nor the gap's Kx; value(0) gives a default
    // object if none was created, so the comparison fails instead of indexing out of range.
    QCOMPARE(render(shown).y, r.y);
    QCOMPARE(other.Objektliste.value(0).Kx, doc.Objektliste[0].Kx);
}

void TestRichTextLine::hostileText_terminates_data()
{
    QTest::addColumn<QString>("text");
    // Malformed marks, cut tags and oversized words, each checked in every mode and with several
    // edges.
    QTest::newRow("unterminated gap") << u"ein <<offenes Ende"_s;
    QTest::newRow("gap end without start") << u"nur >> ein Ende"_s;
    QTest::newRow("gap opens at the end") << u"zuletzt <<"_s;
    QTest::newRow("empty gaps") << u"<<>><<|>> <<>>x"_s;
    QTest::newRow("nested marks") << u"<<<<a>>>>b<<"_s;
    QTest::newRow("tag at the very end") << u"fett am Ende<B>"_s;
    QTest::newRow("tag cut by the end") << u"halb <@REB="_s;
    QTest::newRow("field past the end") << u"kurz <@REB=99>ab"_s;
    QTest::newRow("field at the end") << u"<@REB=99>"_s;
    QTest::newRow("field then line") << u"<@REB=99><@LINIE>x"_s;
    QTest::newRow("far position at the end") << u"x<@POSX=99%>"_s;
    QTest::newRow("lines only") << u"<@LINIE><@LINIE><@LINIE>"_s;
    QTest::newRow("blanks only") << u"      "_s;
    QTest::newRow("word wider than the line")
        << u"Donaudampfschifffahrtsgesellschaftskapit\u00e4nsm\u00fctzenabzeichenhalter"_s;
    QTest::newRow("gap wider than the line")
        << u"a <<Donaudampfschifffahrtsgesellschaftskapit\u00e4n|x>>en b"_s;
}

void TestRichTextLine::hostileText_terminates()
{
    QFETCH(QString, text);
    const QList<RichTextMode> modes{RichTextMode::Plain, RichTextMode::Worksheet,
                                    RichTextMode::WorksheetOverlay, RichTextMode::WorksheetSolution,
                                    RichTextMode::Page};
    for (RichTextMode mode : modes) {
        // Each QPoint packs rightEdge in x and the start x in y, including rightEdge 0 and a start
        // of 500 past a right edge of 300.
        for (const QPoint& edges :
             {QPoint(600, kLeft), QPoint(40, kLeft), QPoint(0, kLeft), QPoint(300, 500)}) {
            // A fresh document and cursor per combination, so gap objects from one run do not
            // affect the next.
            lw::Document doc;
            lw::GapObjectCursor pass{doc};
            RichTextLineInput in = lineInput(text, mode);
            in.rightEdge = edges.x();
            in.x = edges.y();
            in.createObjects = true;
            in.gapObjects = &pass;
            const int y = render(in).y;
            // At worst every character takes a line of its own.
            const int bound = kTop + (static_cast<int>(text.size()) + 3) * 3 * kPixels;
            // y must advance past kTop and stay within the bound, so each combination finishes
            // with a finite layout.
            QVERIFY2(y > kTop && y <= bound,
                     qPrintable(u"mode %1, edge %2: y %3"_s.arg(int(mode)).arg(edges.x()).arg(y)));
            // Measuring must reproduce the drawn y for the same hostile input.
            QCOMPARE(measure(in), y);
        }
    }
}

// Generates main(), which creates the application object and runs every slot of TestRichTextLine.
QTEST_MAIN(TestRichTextLine)
#include "tst_richtextline.moc"
