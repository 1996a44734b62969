// How each kind of object looks on the page: covers, lines, backgrounds, pictures,
// points, marks, buttons and the print modes, judged by the colours of drawn pixels.
#include "document/document.h"
#include "page/fieldlabel.h"
#include "page/objectpainter.h"
#include "page/rendercache.h"
#include "page/symbolfont.h"
#include "page/pagefixtures.h"

#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pagefixtures;

namespace {

// The reference page size: here discs and buttons are 30 px across and the standard text is 22 px.
const QSize kPage(870, 609);
// The cover's colours, given as 0x00BBGGRR values 0xFFE4CA and 0xBB7D46.
const QColor kCoverFill(0xCA, 0xE4, 0xFF);
const QColor kCoverLine(0x46, 0x7D, 0xBB);

// A covered query label (typ 0) with a number. A number above zero gives the cover a disc with its
// label, while 0 shows only "?" (see the label rows).
lw::ObjDataTyp coveredField(int nummer, int fsize = 5, QPointF pos = {0.5, 0.5})
{
    lw::ObjDataTyp o = object(0, u"Beschriftung"_s, pos, 5);
    o.Fsize = fsize;
    o.Nummer = nummer;
    o.Zustand = lw::kZustandVerdeckt;
    return o;
}

// One object alone on a white page of kPage.
struct Alone {
    lw::Document doc;
    QImage page;
    QRect box;
};

Alone drawAlone(const lw::ObjDataTyp& obj, const lw::ViewState& state = {})
{
    // A white base picture, so every pixel that is not white belongs to the object.
    Alone a{plainDocument(kPage), {}, {}};
    a.doc.Objektliste.append(obj);
    a.page = composePage(a.doc, state);
    a.box = drawnBox(a.doc.Objektliste.at(0), kPage);
    return a;
}

// The page drawn by DrawObject with a context the view state cannot express.
QImage drawWith(lw::Document& doc, const lw::DrawContext& ctx)
{
    QImage page(ctx.pageSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        lw::DrawObject(p, doc, i, ctx);
    return page;
}

bool isRed(QRgb p)
{
    // Loose thresholds, so antialiased pixels of a red label also count.
    return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
}

bool isDark(QRgb p)
{
    // Black text and outlines, each channel below 60.
    return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}

// Black, white, black: the worksheet's double outline on a box's left edge.
bool hasDoubleOutline(const QImage& page, const QRect& box)
{
    // Samples a single row through the box's middle. The box must be at least three pixels wide,
    // with one pixel of page to its left.
    const int y = box.center().y();
    return isDark(page.pixel(box.left(), y)) && !isDark(page.pixel(box.left() + 1, y)) &&
           isDark(page.pixel(box.left() + 2, y)) &&
           isNear(page.pixel(box.left() - 1, y), Qt::white, 0);
}

} // namespace

class TestObjectPainter : public QObject {
    Q_OBJECT

private slots:
    void label_data();
    void label();
    void coverWithoutNumberShowsOnlyTheQuestionMark();
    void coverWithNumberCarriesADiscAndItsLabel();
    void coverDiscIsClippedToASmallBox();
    void anchorLine_data();
    void anchorLine();
    void textAlignment_data();
    void textAlignment();
    void gapTextsAreCentredInTheClozeColour_data();
    void gapTextsAreCentredInTheClozeColour();
    void gridCellTextShrinksToFitItsBox();
    void textBackgroundBlends_data();
    void textBackgroundBlends();
    void pictureBlends_data();
    void pictureBlends();
    void pointsWithDefaultCaptions_data();
    void pointsWithDefaultCaptions();
    void exerciseMarks_data();
    void exerciseMarks();
    void openTargetDiscFollowsZielpunktgroesse_data();
    void openTargetDiscFollowsZielpunktgroesse();
    void questionButtons_data();
    void questionButtons();
    void selectedObjectShowsItsAnchor();
    void printModes_data();
    void printModes();
    void worksheetBoxSizeAndFirstLetters();
};

void TestObjectPainter::label_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("numArt");
    QTest::addColumn<QString>("label");
    // Nummer 0, or a negative Nummer, gives "?". With numArt 0 the number is written in decimal;
    // with 1, numbers 1 to 26 become letters, and each further round of 26 adds an apostrophe: 27
    // is A', 53 is A'' and 54 is B''.
    QTest::newRow("no number") << 0 << 0 << u"?"_s;
    QTest::newRow("not numbered") << -1 << 1 << u"?"_s;
    QTest::newRow("decimal") << 27 << 0 << u"27"_s;
    QTest::newRow("A") << 1 << 1 << u"A"_s;
    QTest::newRow("Z") << 26 << 1 << u"Z"_s;
    QTest::newRow("27th is A'") << 27 << 1 << u"A'"_s;
    QTest::newRow("53rd is A''") << 53 << 1 << u"A''"_s;
    QTest::newRow("54th is B''") << 54 << 1 << u"B''"_s;
}

void TestObjectPainter::label()
{
    QFETCH(int, nummer);
    QFETCH(int, numArt);
    QFETCH(QString, label);
    // A default object: only Nummer affects the label.
    lw::ObjDataTyp o;
    o.Nummer = nummer;
    QCOMPARE(lw::Label(o, numArt), label);
}

void TestObjectPainter::coverWithoutNumberShowsOnlyTheQuestionMark()
{
    const Alone a = drawAlone(coveredField(0));
    const QRect inside = a.box.adjusted(1, 1, -1, -1);
    // Filled and outlined in the cover's colours, the corners included.
    QVERIFY(isNear(a.page.pixel(a.box.topLeft()), kCoverLine, 0));
    QVERIFY(isNear(a.page.pixel(a.box.bottomRight()), kCoverLine, 0));
    // The whole top row of the box is in the line colour, so the outline reaches the corners.
    QCOMPARE(countNear(a.page, QRect(a.box.left(), a.box.top(), a.box.width(), 1), kCoverLine, 0),
             a.box.width());
    QVERIFY(countNear(a.page, inside, kCoverFill, 0) > inside.width() * inside.height() / 2);
    // A black "?" in the middle, and no disc.
    const QRect black = boundsWhere(a.page, inside, isDark);
    QVERIFY(!black.isEmpty());
    QVERIFY(qAbs(black.center().x() - a.box.center().x()) <= 2);
    // The disc of a numbered cover is white inside. No white here, and no red, means no disc and
    // no label.
    QCOMPARE(countNear(a.page, inside, Qt::white, 8), 0);
    QVERIFY(boundsWhere(a.page, inside, isRed).isEmpty());
    // The content stays hidden: the text would need far more dark pixels than a "?".
    QVERIFY(black.width() < a.box.width() / 4);
}

void TestObjectPainter::coverWithNumberCarriesADiscAndItsLabel()
{
    lw::ObjDataTyp field = coveredField(3);
    const Alone a = drawAlone(field);
    const QRect inside = a.box.adjusted(1, 1, -1, -1);
    // The white inside the disc and the red of its label.
    const QRect white = boundsOfColour(a.page, inside, Qt::white, 8);
    const QRect red = boundsWhere(a.page, inside, isRed);
    QVERIFY(!white.isEmpty());
    QVERIFY(!red.isEmpty());
    // Disc and label are centred on the box; the disc is 30 pixels across at 870.
    QVERIFY(qAbs(white.center().x() - a.box.center().x()) <= 1);
    // The 30 px disc shows about 28 px of white, since its outline ring takes the rim.
    QVERIFY(qAbs(white.width() - 28) <= 2);
    QVERIFY(qAbs(red.center().x() - a.box.center().x()) <= 2);
    QVERIFY(qAbs(red.center().y() - a.box.center().y()) <= 2);
    // Its outline is the cover's blue.
    QVERIFY(countNear(a.page, white.adjusted(-2, -2, 2, 2), kCoverLine, 40) > 20);

    // Letters instead of numbers when the document asks for them: a wider label, "C".
    Alone letters{plainDocument(kPage), {}, {}};
    // With letters, Nummer 30 falls in the second round of 26, so its label carries an apostrophe
    // (27 is A') and is wider than the decimal "3".
    field.Nummer = 30;
    letters.doc.Objektliste.append(field);
    letters.doc.Header.NumArt = 1;
    letters.page = composePage(letters.doc);
    // Measured in the first drawing's box: the position, text and size step are unchanged.
    const QRect withApostrophe = boundsWhere(letters.page, inside, isRed);
    QVERIFY(withApostrophe.width() > red.width());
}

void TestObjectPainter::coverDiscIsClippedToASmallBox()
{
    // A small text gives a box lower than the disc: the disc stays inside it.
    const Alone a = drawAlone(coveredField(7, -8));
    // At size step -8 the box is lower than the 30 px disc, yet white from the disc still shows
    // inside it.
    QVERIFY(a.box.height() < 30);
    QVERIFY(!boundsOfColour(a.page, a.box.adjusted(1, 1, -1, -1), Qt::white, 8).isEmpty());
    // Outside the box the page is untouched.
    const QRect around = a.box.adjusted(-20, -20, 20, 20);
    // Counts pixels that are not white in a 20 px margin around the box. Any pixel there would
    // mean the disc spills out of the box.
    int touched = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x)
            touched += !a.box.contains(x, y) && !isNear(a.page.pixel(x, y), Qt::white, 0);
    }
    QCOMPARE(touched, 0);
    // The label shrinks with the visible part of the disc.
    const Alone big = drawAlone(coveredField(7, 5));
    // The same number at step 5 gives a taller red label than the clipped disc does.
    QVERIFY(boundsWhere(a.page, a.box, isRed).height() <
            boundsWhere(big.page, big.box, isRed).height());
}

void TestObjectPainter::anchorLine_data()
{
    QTest::addColumn<int>("sline");
    QTest::addColumn<int>("dicke");
    // sline 0 draws no line at all; dicke is the line's thickness in pixels.
    QTest::newRow("no line") << 0 << 1;
    QTest::newRow("1 pixel") << 1 << 1;
    QTest::newRow("3 pixels") << 1 << 3;
    QTest::newRow("5 pixels") << 1 << 5;
}

void TestObjectPainter::anchorLine()
{
    QFETCH(int, sline);
    QFETCH(int, dicke);
    // Anchor at (174, 300), text at (522, 300): a horizontal line between them.
    lw::ObjDataTyp label = object(1, u"Ende"_s, {0.6, 300.0 / 609}, 1);
    label.Sx = 0.2;
    label.Sline = sline;
    label.LinieDicke = dicke;
    label.LinieFarbe = winColour(Qt::red);
    const Alone a = drawAlone(label);

    // A one-pixel column at x 348, halfway between 174 and 522, crosses the line once. The red
    // found there is exactly as high as the line is thick.
    const QRect column(348, 250, 1, 100);
    const QRect red = boundsOfColour(a.page, column, Qt::red, 0);
    if (sline == 0) {
        QVERIFY(red.isEmpty());
        return;
    }
    QCOMPARE(red.height(), dicke);
    QVERIFY(qAbs(red.center().y() - 300) <= 1);
    // It runs from the anchor point to the text position.
    const QRect row = boundsOfColour(a.page, QRect(0, 300, kPage.width(), 1), Qt::red, 0);
    // Both ends lie within one line thickness of the anchor and the text position.
    QVERIFY(qAbs(row.left() - 174) <= dicke);
    QVERIFY(qAbs(row.right() - 522) <= dicke);
}

void TestObjectPainter::textAlignment_data()
{
    QTest::addColumn<int>("tausr");
    QTest::addColumn<int>("stil");
    // tausr 0, 1 and 2 align the lines left, centred and right. stil 4 adds an underline, and 7
    // adds bold and italic to it.
    QTest::newRow("left") << 0 << 0;
    QTest::newRow("centred") << 1 << 0;
    QTest::newRow("right") << 2 << 0;
    QTest::newRow("right, underlined") << 2 << 4;
    QTest::newRow("centred, bold italic underlined") << 1 << 7;
}

void TestObjectPainter::textAlignment()
{
    QFETCH(int, tausr);
    QFETCH(int, stil);
    // "\r\n" breaks the text into the short "Kurz" and a long second line.
    lw::ObjDataTyp label = object(1, u"Kurz\r\nEine viel längere Zeile"_s, {0.5, 0.5}, 5);
    label.TAusr = tausr;
    label.Stil = stil;
    const Alone a = drawAlone(label);
    // The short first line (with its underline) within the box of the long one.
    const QRect firstLine = inkBounds(a.page, a.box.adjusted(0, 0, 0, -a.box.height() / 2));
    const QRect longLine = inkBounds(a.page, a.box.adjusted(0, a.box.height() / 2, 0, 0));
    // The first line is less than half as wide as the second, which shows the text was split into
    // two lines.
    QVERIFY(firstLine.width() < longLine.width() / 2);
    // With bit 2 of stil set, as in row 7, the edges may differ by 4 px instead of 2.
    const int slack = (stil & 2) ? 4 : 2;
    switch (tausr) {
    case 0:
        QVERIFY(qAbs(firstLine.left() - longLine.left()) <= slack);
        break;
    case 1:
        QVERIFY(qAbs(firstLine.center().x() - longLine.center().x()) <= slack);
        break;
    case 2:
        QVERIFY(qAbs(firstLine.right() - longLine.right()) <= slack);
        break;
    }
}

void TestObjectPainter::gapTextsAreCentredInTheClozeColour_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<QColor>("colour");
    // In a cloze document (DokTyp 1) gap text is drawn in pure blue whatever its Farbe; in other
    // documents it keeps its Farbe, here purple.
    QTest::newRow("cloze document") << 1 << QColor(0, 0, 0xFF);
    QTest::newRow("other document") << 0 << QColor(0x80, 0, 0x80);
}

void TestObjectPainter::gapTextsAreCentredInTheClozeColour()
{
    QFETCH(int, dokTyp);
    QFETCH(QColor, colour);
    Alone a{plainDocument(kPage), {}, {}};
    a.doc.Header.DokTyp = dokTyp;
    lw::ObjDataTyp gap = object(lw::kTypLueckenfeld, u"ab\r\neine lange Lücke"_s, {0.5, 0.5}, 5);
    // The object's own colour is the one expected in the "other document" row.
    gap.Farbe = winColour(QColor(0x80, 0, 0x80));
    gap.Fsize = 4;
    a.doc.Objektliste.append(gap);
    a.page = composePage(a.doc);
    a.box = drawnBox(a.doc.Objektliste.at(0), kPage);
    // Tolerance 60 lets the antialiased text pixels count.
    const QRect ink = boundsOfColour(a.page, a.box, colour, 60);
    QVERIFY(!ink.isEmpty());
    const QRect firstLine =
        boundsOfColour(a.page, a.box.adjusted(0, 0, 0, -a.box.height() / 2), colour, 60);
    QVERIFY(firstLine.width() < ink.width() / 2);
    // The short first line is centred on the box, although the object's alignment was left at its
    // default.
    QVERIFY(qAbs(firstLine.center().x() - a.box.center().x()) <= 2);
}

void TestObjectPainter::gridCellTextShrinksToFitItsBox()
{
    // A cell 87 x 30 pixels; a short text keeps its size, a long one shrinks until
    // its wrapped lines fit the cell's height.
    const auto cell = [](const QString& text) {
        // Type 34 with MaxBreite 0.1 (87 px at 870) and MaxHoehe 30/609 (30 px) gives the cell.
        lw::ObjDataTyp o = object(34, text, {0.3, 0.5}, 5);
        o.MaxBreite = 0.1;
        o.MaxHoehe = 30.0 / 609;
        return o;
    };
    const Alone shortText = drawAlone(cell(u"HH"_s));
    const Alone longText = drawAlone(cell(u"HH HHH HH HHHH HHH HH HHH"_s));
    // The box is the cell for both texts, whatever their length.
    QCOMPARE(shortText.box.size(), QSize(87, 30));
    QCOMPARE(longText.box.size(), QSize(87, 30));
    const QRect shortInk = inkBounds(shortText.page, shortText.box);
    // The search reaches past the box, 5 px on each side and 40 px below, so text overflowing the
    // cell would be caught by the contains check.
    const QRect longInk = inkBounds(longText.page, longText.box.adjusted(-5, -5, 5, 40));
    // Capitals of the standard 22 pixels stay that high.
    QVERIFY(qAbs(shortInk.height() - 22 * 1409.0 / 2048) <= 1.0);
    QVERIFY(longText.box.contains(longInk));
    // Several lines of smaller capitals.
    QVERIFY(longInk.height() > shortInk.height());
    // The shrunk text is still drawn in black.
    QVERIFY(countNear(longText.page, longText.box, Qt::black, 60) > 0);
}

void TestObjectPainter::textBackgroundBlends_data()
{
    QTest::addColumn<int>("hdeck");
    QTest::addColumn<QColor>("expected");
    // HDeck is the background's opacity in percent: 50 mixes blue halfway into white, giving about
    // 0x80 in red and green.
    QTest::newRow("transparent") << 0 << QColor(Qt::white);
    QTest::newRow("half") << 50 << QColor(0x80, 0x80, 0xFF);
    QTest::newRow("opaque") << 100 << QColor(0, 0, 0xFF);
}

void TestObjectPainter::textBackgroundBlends()
{
    QFETCH(int, hdeck);
    QFETCH(QColor, expected);
    // Blanks only: the box has a size but no ink of its own.
    lw::ObjDataTyp label = object(1, u"          "_s, {0.5, 0.5}, 5);
    label.HDeck = hdeck;
    label.HFarbe = winColour(QColor(0, 0, 0xFF));
    const Alone a = drawAlone(label);
    // Ten blanks give a box wider than 20 px, though they leave no ink.
    QVERIFY(a.box.width() > 20);
    QVERIFY(isNear(a.page.pixel(a.box.center()), expected, 2));
    // The background stays inside the box; the pixel just outside its corner is white.
    QVERIFY(isNear(a.page.pixel(a.box.topLeft() - QPoint(1, 1)), Qt::white, 0));
}

void TestObjectPainter::pictureBlends_data()
{
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<int>("bildDeck");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("opaque") << QColor(Qt::red) << 100 << QColor(Qt::red);
    QTest::newRow("half") << QColor(Qt::red) << 50 << QColor(0xFF, 0x80, 0x80);
    QTest::newRow("invisible") << QColor(Qt::red) << 0 << QColor(Qt::white);
    // BildDeck and the picture's own alpha multiply: red at alpha 0x80 and 100 % gives half red
    // over white. With 50 % only a quarter is left, so green and blue are 255 x 0.75 ≈ 0xC0.
    QTest::newRow("own alpha") << QColor(0xFF, 0, 0, 0x80) << 100 << QColor(0xFF, 0x80, 0x80);
    QTest::newRow("own alpha and half")
        << QColor(0xFF, 0, 0, 0x80) << 50 << QColor(0xFF, 0xC0, 0xC0);
}

void TestObjectPainter::pictureBlends()
{
    QFETCH(QColor, picture);
    QFETCH(int, bildDeck);
    QFETCH(QColor, expected);
    lw::ObjDataTyp pic = object(7, QString(), {0.5, 0.5}, 5);
    pic.Bild = solidPicture({40, 40}, picture);
    pic.BildDeck = bildDeck;
    const Alone a = drawAlone(pic);
    QVERIFY(isNear(a.page.pixel(a.box.center()), expected, 2));
}

void TestObjectPainter::pointsWithDefaultCaptions_data()
{
    QTest::addColumn<int>("typ");
    // The data tags name each type's default caption: 2 Info, 4 Link, 5 Dok.
    QTest::newRow("Info") << 2;
    QTest::newRow("Link") << 4;
    QTest::newRow("Dok.") << 5;
}

void TestObjectPainter::pointsWithDefaultCaptions()
{
    QFETCH(int, typ);
    lw::ObjDataTyp point = object(typ, QString(), {0.5, 0.5}, 5);
    point.PktCap = lw::DefaultPointCaption(typ);
    point.HFarbe = lw::DefaultPointBackground(typ);
    // White caption text; 0xFFFFFF is white in the Windows BGR order as well.
    point.Farbe = 0xFFFFFF;
    const Alone a = drawAlone(point);
    const QColor background = lw::ToQColor(point.HFarbe);

    // A point is a 30 x 30 disc at 870, whatever its caption.
    QCOMPARE(a.box.size(), QSize(30, 30));
    // A round disc: its corners show the page, its middle band the background.
    QVERIFY(isNear(a.page.pixel(a.box.topLeft()), Qt::white, 0));
    // Three pixels below the top in the middle column lies inside the disc, past its outline.
    QVERIFY(isNear(a.page.pixel(a.box.center().x(), a.box.top() + 3), background, 0));
    // The caption in white, centred.
    const QRect caption = boundsOfColour(a.page, a.box.adjusted(1, 1, -1, -1), Qt::white, 40);
    QVERIFY(!caption.isEmpty());
    // The caption's centre lies within 1.5 px of the box centre across and within 2.5 px down.
    QVERIFY(qAbs(QRectF(caption).center().x() - QRectF(a.box).center().x()) <= 1.5);
    QVERIFY(qAbs(QRectF(caption).center().y() - QRectF(a.box).center().y()) <= 2.5);
}

void TestObjectPainter::exerciseMarks_data()
{
    QTest::addColumn<int>("zustand");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("centre"); // from the box's top left corner
    // With an exercise running, Zustand -2 draws a green check mark on the field and -3 a red
    // cross. Each mark's centre is given as an offset from the box's top left corner.
    QTest::newRow("solved: green check mark") << -2 << QColor(0, 196, 0) << QPoint(17, 22);
    QTest::newRow("wrong: red cross") << -3 << QColor(220, 0, 0) << QPoint(17, 20);
}

void TestObjectPainter::exerciseMarks()
{
    QFETCH(int, zustand);
    QFETCH(QColor, colour);
    QFETCH(QPoint, centre);
    lw::ObjDataTyp field = object(0, u"Feld"_s, {0.5, 0.5}, 5);
    field.Zustand = zustand;
    lw::ViewState state;
    state.exerciseRuns = true;
    const Alone a = drawAlone(field, state);
    // Exact colour across the whole page, since the mark may reach beyond the box.
    const QRect mark = boundsOfColour(a.page, a.page.rect(), colour, 0);
    QVERIFY(mark.width() > 15 && mark.height() > 15);
    // The mark's centre relative to the box's top left corner; it may be off by up to 3 px across
    // and 4 px down.
    const QPointF at = QRectF(mark).center() - QPointF(a.box.topLeft());
    QVERIFY2(qAbs(at.x() - centre.x()) <= 3 && qAbs(at.y() - centre.y()) <= 4,
             qPrintable(u"mark centred at %1, %2"_s.arg(at.x()).arg(at.y())));
    // The symbols come from a font that has them.
    QVERIFY(
        QFontMetricsF(lw::SymbolFont(32)).inFont(lw::WingdingsSymbol(lw::kWingdingsHaken).at(0)));
    QVERIFY(
        QFontMetricsF(lw::SymbolFont(32)).inFont(lw::WingdingsSymbol(lw::kWingdingsKreuz).at(0)));
}

void TestObjectPainter::openTargetDiscFollowsZielpunktgroesse_data()
{
    QTest::addColumn<int>("groesse");
    QTest::addColumn<int>("diameter");
    // Zielpunktgroesse is a percentage of the 30 px disc: 50 gives 15 px, and 0 draws no disc. The
    // empty bounds then have width 0, which this row expects.
    QTest::newRow("100 %") << 100 << 30;
    QTest::newRow("50 %") << 50 << 15;
    QTest::newRow("invisible") << 0 << 0;
}

void TestObjectPainter::openTargetDiscFollowsZielpunktgroesse()
{
    QFETCH(int, groesse);
    QFETCH(int, diameter);
    const QColor target(0xEC, 0xEB, 0xE8); // 0xE8EBEC
    lw::ObjDataTyp field = coveredField(4);
    // Zustand -5, drawn with an exercise running, gives the open target disc.
    field.Zustand = -5;
    lw::ViewState exercise;
    exercise.exerciseRuns = true;
    Alone a{plainDocument(kPage), {}, {}};
    a.doc.Header.Zielpunktgroesse = groesse;
    a.doc.Objektliste.append(field);
    a.page = composePage(a.doc, exercise);
    const QRect disc = boundsOfColour(a.page, a.page.rect(), target, 3);
    QVERIFY2(qAbs(disc.width() - diameter) <= 2, qPrintable(QString::number(disc.width())));

    // The learning view's covers do not depend on it.
    a.doc.Objektliste[0].Zustand = lw::kZustandVerdeckt;
    a.page = composePage(a.doc);
    // Even at size 0 the covered field still shows the cover's fill.
    QVERIFY(countNear(a.page, a.page.rect(), kCoverFill, 0) > 100);
}

void TestObjectPainter::questionButtons_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QColor>("fill");
    // Types 12 and 13 are blue buttons. Type 16, drawn with an exercise running, is grey.
    QTest::newRow("previous") << 12 << false << QColor(0, 0, 0xFF);
    QTest::newRow("next") << 13 << false << QColor(0, 0, 0xFF);
    QTest::newRow("random in an exercise") << 16 << true << QColor(0xC0, 0xC0, 0xC0);
}

void TestObjectPainter::questionButtons()
{
    QFETCH(int, typ);
    QFETCH(bool, exercise);
    QFETCH(QColor, fill);
    lw::ViewState state;
    state.exerciseRuns = exercise;
    const Alone a = drawAlone(object(typ, QString(), {0.5, 0.5}, 5), state);
    QCOMPARE(a.box.size(), QSize(30, 30));
    QVERIFY(isNear(a.page.pixel(a.box.center().x(), a.box.top() + 3), fill, 0));
    // The outline is 30 % darker than the fill.
    const QColor darker(qRound(fill.red() * 0.7), qRound(fill.green() * 0.7),
                        qRound(fill.blue() * 0.7));
    QVERIFY(isNear(a.page.pixel(a.box.center().x(), a.box.top()), darker, 10));
    // White symbol pixels lie inside the button, 4 px in from its edge.
    QVERIFY(!boundsOfColour(a.page, a.box.adjusted(4, 4, -4, -4), Qt::white, 30).isEmpty());
}

void TestObjectPainter::selectedObjectShowsItsAnchor()
{
    lw::ObjDataTyp label = object(1, u"Gewählt"_s, {0.5, 0.5}, 1);
    label.Kx = 0.7;
    lw::ViewState state;
    state.objectEditorOpen = true;
    state.selectedObject = 0;
    // The text position (0.5, 0.5) in pixels: 870 x 0.5 = 435, and 609 x 0.5 = 304.5, truncated to
    // 304.
    const QPoint anchor(435, 304);
    const QColor orange(0xFF, 0x80, 0x00);
    QImage page = drawAlone(label, state).page;
    const QRect marked = boundsOfColour(page, page.rect(), orange, 0);
    QVERIFY(marked.contains(anchor));
    // The orange mark around the anchor is 11 to 15 px wide. Dark pixels lie next to its centre.
    QVERIFY(marked.width() >= 11 && marked.width() <= 15);
    QVERIFY(isDark(page.pixel(anchor + QPoint(2, 0))));

    // With no object selected, no orange is drawn, though the editor is still open.
    state.selectedObject = -1;
    page = drawAlone(label, state).page;
    QVERIFY(boundsOfColour(page, page.rect(), orange, 0).isEmpty());
}

void TestObjectPainter::printModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("sheet");
    // box is the double outline of a worksheet field, answer is the field's text and sheet is the
    // static label. Mode 1 hides the answer and mode 2 hides the static label; modes 1 and 3 draw
    // the outline.
    QTest::newRow("0 screen") << 0 << false << true << true;
    QTest::newRow("1 worksheet") << 1 << true << false << true;
    QTest::newRow("2 overlay") << 2 << false << true << false;
    QTest::newRow("3 solution") << 3 << true << true << true;
}

void TestObjectPainter::printModes()
{
    QFETCH(int, mode);
    QFETCH(bool, box);
    QFETCH(bool, answer);
    QFETCH(bool, sheet);
    lw::Document doc = plainDocument(kPage);
    doc.Objektliste.append(object(0, u"Antwort"_s, {0.3, 0.3}, 5));
    doc.Objektliste.append(object(1, u"Fest"_s, {0.3, 0.7}, 5));
    lw::ObjDataTyp point = object(2, QString(), {0.7, 0.5}, 5);
    point.PktCap = u"Info"_s;
    // A black disc, so a point that is drawn leaves ink that inkBounds finds.
    point.HFarbe = 0;
    doc.Objektliste.append(point);
    lw::ViewState state;
    state.printMode = mode;
    const QImage page = composePage(doc, state);

    const QRect field = drawnBox(doc.Objektliste.at(0), kPage);
    QCOMPARE(hasDoubleOutline(page, field), box);
    QCOMPARE(!boundsWhere(page, field.adjusted(3, 3, -3, -3), isDark).isEmpty(), answer);
    const QRect fixed = drawnBox(doc.Objektliste.at(1), kPage);
    QCOMPARE(!boundsWhere(page, fixed, isDark).isEmpty(), sheet);
    // Points never appear on paper.
    const bool pointShown = !inkBounds(page, QRect(550, 250, 120, 120)).isEmpty();
    QCOMPARE(pointShown, mode == 0);
}

void TestObjectPainter::worksheetBoxSizeAndFirstLetters()
{
    lw::Document doc = plainDocument(kPage);
    // kausr 1 puts the box right of its text position, which the widening check relies on.
    doc.Objektliste.append(object(0, u"Antwort"_s, {0.3, 0.3}, 1));
    lw::RenderCache cache;
    lw::ViewState state;
    state.printMode = 1;
    lw::DrawContext ctx = lw::DrawContext::forPage(kPage, state, &cache);
    const QImage plain = drawWith(doc, ctx);
    const QRect field = drawnBox(doc.Objektliste.at(0), kPage);
    // In worksheet mode only the field's outline is dark and its text is hidden, so the dark
    // pixels span exactly the drawn box.
    QCOMPARE(boundsWhere(plain, plain.rect(), isDark), field);

    // Box size "110 %" (step 7): 10 % wider on each side; a box right of its text
    // position keeps its left edge and grows to the right.
    ctx.boxSizeStep = 7;
    const QImage wider = drawWith(doc, ctx);
    const QRect widened = boundsWhere(wider, wider.rect(), isDark);
    QCOMPARE(widened.left(), field.left());
    // For example, a 100 px box becomes 120 px.
    QVERIFY(qAbs(widened.width() - field.width() * 1.2) <= 1.0);
    // The widened box is still empty inside.
    QVERIFY(boundsWhere(wider, field.adjusted(3, 3, -3, -3), isDark).isEmpty());

    // Worksheets that give first letters show the field's text in the box.
    ctx.fieldTextInBox = true;
    const QImage letters = drawWith(doc, ctx);
    // The same box now holds dark text inside its outline.
    QVERIFY(!boundsWhere(letters, field.adjusted(3, 3, -3, -3), isDark).isEmpty());
}

QTEST_MAIN(TestObjectPainter)
#include "tst_objectpainter.moc"
