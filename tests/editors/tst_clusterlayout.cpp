// The cluster layout: one object per filled cell with its basket, the shrinking of
// picture cards with the number of baskets, the identification of query pictures, and
// the baskets drawn under the cards.
#include "common/rounding.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "editors/clusterlayout.h"
#include "editors/layouts.h"
#include "exercise/baskets.h"
#include "page/objectpainter.h"
#include "platform/random.h"
#include "support/recordingmessages.h"

#include <cmath>
#include <limits>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Page size in pixels. Every expected position below is computed from it, so changing it moves the
// coordinates but not the layout rules.
constexpr int kW = 1000;
constexpr int kH = 700;

// Builds a cluster document with a basket grid of the given size. Every cell starts as a text
// query with empty text, so a cell produces a card only once a test gives it text or a picture.
lw::Document ClusterDocument(int rows, int columns)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(QImage(kW, kH, QImage::Format_RGB32));
    doc.Header.DokTyp = lw::kDokTypCluster;
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypCluster);
    doc.Header.LueckenTabelleZeilen = rows;
    doc.Header.LueckenTabelleSpalten = columns;
    for (auto& row : doc.Header.Zellen)
        for (auto& cell : row)
            cell.Art = lw::kZelleFrageText;
    return doc;
}

// A small single-colour picture, enough for a picture cell to count as filled.
QImage Picture()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(qRgb(10, 120, 30));
    return image;
}

// Layout target of the page size. The random source stays null unless a test needs a seeded source
// for picture identifications.
lw::LayoutTarget Page(lw::Random* random = nullptr)
{
    lw::LayoutTarget t;
    t.pageSize = QSize(kW, kH);
    t.random = random;
    return t;
}

// Returns the first object whose type lies in the basket range and that was placed from the given
// cell, or null if there is none. Objects outside that type range, such as the fixed label, are
// never matched.
const lw::ObjDataTyp* FromCell(const lw::Document& doc, int row, int column)
{
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        if (o.Typ >= lw::kTypKorbStatText && o.Typ <= lw::kTypKorbBild && o.KorbZeile == row &&
            o.KorbSpalte == column)
            return &o;
    return nullptr;
}

} // namespace

class TestClusterLayout : public QObject {
    Q_OBJECT

private slots:
    void everyFilledCellBecomesAnObjectInItsBasket()
    {
        lw::Document doc = ClusterDocument(2, 3);
        auto& z = doc.Header.Zellen;
        z[0][0].Text = u"Obst"_s;
        z[0][0].Art = lw::kZelleStatText;
        z[0][1].Text = u"Apfel"_s;
        z[0][2].Text = u"  "_s; // blank: nothing
        z[1][0].Art = lw::kZelleFrageBild;
        z[1][0].Bild = Picture();
        z[1][0].BildKenn = u"Birne"_s;
        z[1][1].Art = lw::kZelleStatBild;
        z[1][1].Bild = Picture();
        z[1][2].Text = u"Kohl"_s;
        z[1][2].Art = 7; // unknown kind: nothing
        // A label added before layout must survive the layout and keep its place at the front of
        // the list, ahead of the cards.
        doc.AddObject(lw::kTypFixeBeschriftung, 1, u"bleibt"_s, 0, 0.1, 0.1, 0.1, 0.1, -1);
        lw::RunDocumentLayout(doc, true, Page());

        // Of the six cells, the blank one and the one of unknown kind produce nothing, which
        // leaves four cards plus the label.
        QCOMPARE(doc.Objektliste.size(), 5);
        QCOMPARE(doc.Objektliste[0].Text, u"bleibt"_s);
        const lw::RandTyp m = doc.Header.EinrueckRand;
        // Basket width c is the page width between the side margins, split by the three columns.
        // Each card is centred in its column, at left margin + column * c + c / 2.
        const double c = std::round((1.0 - m.Links - m.Rechts) * kW / 3);
        // A band of 5% of the page height sits below the top margin. The two rows share the height
        // that remains, r each, and a card stands at the middle of its row.
        const int band = lw::roundHalfEven(0.05 * kH);
        const int r = lw::roundHalfEven(((1.0 - m.Oben - m.Unten) * kH - band) / 2);
        struct Expected {
            int row, column;
            qint32 typ;
            int frage;
        };
        // Static cells get no question number (-1). Queries are numbered in cell order: the text
        // at 0/1 is 1 and the picture at 1/0 is 2.
        const QList<Expected> expected{{0, 0, lw::kTypKorbStatText, -1},
                                       {0, 1, lw::kTypKorbText, 1},
                                       {1, 0, lw::kTypKorbBild, 2},
                                       {1, 1, lw::kTypKorbStatBild, -1}};
        for (const Expected& e : expected) {
            const lw::ObjDataTyp* o = FromCell(doc, e.row, e.column);
            QVERIFY2(o, qPrintable(u"cell %1/%2"_s.arg(e.row).arg(e.column)));
            QCOMPARE(o->Typ, e.typ);
            QCOMPARE(o->FrageNummer, e.frage);
            QCOMPARE(o->KAusr, 5);
            QCOMPARE(o->Ebene, 1);
            // Positions are stored as fractions of the page. The limits keep a card within 95% of
            // its basket width and 85% of its row height.
            QCOMPARE(o->Kx, (m.Links * kW + e.column * c + c / 2) / kW);
            QCOMPARE(o->Ky, ((e.row + 0.5) * r + m.Oben * kH + band) / kH);
            QCOMPARE(o->Sx, o->Kx);
            QCOMPARE(o->MaxBreite, 0.95 * c / kW);
            QCOMPARE(o->MaxHoehe, 0.85 * r / kH);
        }
        QCOMPARE(FromCell(doc, 0, 1)->TAusr, 1);
        QCOMPARE(FromCell(doc, 0, 1)->Fsize, lw::ClusterFsize(0, 3));
        // A query picture with an identification shows that identification with this suffix as its
        // text. Its size comes from ClusterFsize with 20, whereas the text card uses 0.
        QCOMPARE(FromCell(doc, 1, 0)->Text, u"Birne (Bildkennung)"_s);
        QCOMPARE(FromCell(doc, 1, 0)->Fsize, lw::ClusterFsize(20, 3));
        QVERIFY(!FromCell(doc, 1, 0)->Bild.isNull());

        // A second layout replaces the cards, never adds to them.
        lw::RunDocumentLayout(doc, true, Page());
        QCOMPARE(doc.Objektliste.size(), 5);
    }

    // Expected card sizes for a stored size and a basket count. 20 stays 20 at 2 baskets but drops
    // to 11 at 5, the text value 0 drops to -3, values above 200 are held at 200, and negative
    // values count as 0.
    void cardsShrinkWithTheNumberOfBaskets_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("fsize");
        QTest::newRow("20 at 5 baskets") << 20 << 5 << 11;
        QTest::newRow("20 at 2 baskets") << 20 << 2 << 20;
        QTest::newRow("text at 5 baskets") << 0 << 5 << -3;
        QTest::newRow("100 at 4 baskets") << 100 << 4 << 78;
        QTest::newRow("damaged size is held at 200") << 100000 << 2 << 200;
        QTest::newRow("negative size counts as 0") << -50 << 2 << 0;
    }
    void cardsShrinkWithTheNumberOfBaskets()
    {
        QFETCH(int, groesse);
        QFETCH(int, columns);
        QFETCH(int, fsize);
        QCOMPARE(lw::ClusterFsize(groesse, columns), fsize);
    }

    void aQueryPictureKeepsItsRandomIdentification()
    {
        lw::Document doc = ClusterDocument(1, 2);
        auto& cell = doc.Header.Zellen[0][1];
        cell.Art = lw::kZelleFrageBild;
        cell.Bild = Picture();
        doc.Header.Zellen[0][0].Text = u"Frucht"_s;
        lw::SeededRandom random(7);
        lw::RunDocumentLayout(doc, true, Page(&random));
        // With no identification stored, layout draws 20 lowercase letters from the given random
        // source and writes them back into the cell's text, which is what lets the identification
        // outlive this layout.
        const QString id = FromCell(doc, 0, 1)->Text;
        QVERIFY2(QRegularExpression(u"^[a-z]{20} \\(Zufallskennung für Bild\\)$"_s).match(id).hasMatch(),
                 qPrintable(id));
        QCOMPARE(cell.Text, id);

        // Saved, read again (which lays out anew with the system's chance) and laid out
        // once more: the same identification.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"korb.lwd"_s);
        lwtest::RecordingMessages messages;
        QVERIFY(lw::WriteDocument(doc, path, messages));
        lw::Document read;
        // The host lets reading run the layout, as a page would.
        lw::DocumentHost host(lw::RunDocumentLayout);
        QVERIFY(lw::ReadDocument(read, path, false, 0, messages, host));
        QCOMPARE(FromCell(read, 0, 1)->Text, id);
        // A different seed must not change an identification that is already stored in the cell.
        lw::SeededRandom other(99);
        lw::RunDocumentLayout(read, true, Page(&other));
        QCOMPARE(FromCell(read, 0, 1)->Text, id);

        // Two pictures without an identification are told apart.
        auto& second = doc.Header.Zellen[0][0];
        // The copy carries the picture, but its text is cleared, so it receives a fresh
        // identification that must differ from the first.
        second = cell;
        second.Text.clear();
        lw::RunDocumentLayout(doc, true, Page(&random));
        QVERIFY(FromCell(doc, 0, 0)->Text != id);
    }

    void basketsAreFilledAndSeparated()
    {
        lw::Document doc = ClusterDocument(3, 2);
        // Each column's fill is a stored colour plus an opacity in percent, with the colour bytes
        // in the order the trailing comments show.
        doc.Header.SpaltenHtgd[0] = {0x0000FF, 100}; // red, opaque
        doc.Header.SpaltenHtgd[1] = {0xFF0000, 50};  // blue, half
        // A one-pixel border in green, checked below at the left edge of the second basket.
        doc.Header.LueckenTabelleLinie = 1;
        doc.Header.LueckenTabelleLinieCol = 0x00FF00;
        QImage page(kW, kH, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            lw::LayoutTarget t = Page();
            t.painter = &p;
            lw::RunDocumentLayout(doc, false, t);
        }
        const QRectF first = lw::BasketArea(doc.Header, page.size(), 0);
        const QRectF second = lw::BasketArea(doc.Header, page.size(), 1);
        // Probes sit at the middle height of the first basket, three pixels in from the edges so
        // they miss the border.
        const int y = int(first.center().y());
        QCOMPARE(QColor(page.pixel(int(first.left()) + 3, y)), QColor(255, 0, 0));
        const QColor half(page.pixel(int(second.right()) - 3, y));
        // Blue at 50% over white gives full blue with about half red, and the tolerance of 2
        // absorbs rounding in the blend.
        QVERIFY2(std::abs(half.red() - 127) <= 2 && half.blue() == 255, qPrintable(half.name()));
        QCOMPARE(QColor(page.pixel(int(second.left()), y)), QColor(0, 255, 0));
        // Outside the baskets the page stays as it was.
        QCOMPARE(QColor(page.pixel(2, 2)), QColor(Qt::white));
        // Three pixels below the first basket, at the page's horizontal centre.
        QCOMPARE(QColor(page.pixel(kW / 2, int(first.bottom()) + 3)), QColor(Qt::white));
    }

    void markersShowOnlyWhileAnExerciseRuns_data()
    {
        QTest::addColumn<bool>("runs");
        QTest::newRow("learning view") << false;
        QTest::newRow("exercise") << true;
    }
    void markersShowOnlyWhileAnExerciseRuns()
    {
        QFETCH(bool, runs);
        // Ten rows and zero opacity leave the baskets unfilled, so a non-white pixel at the probe
        // can only come from the marker.
        lw::Document doc = ClusterDocument(10, 3);
        for (auto& column : doc.Header.SpaltenHtgd)
            column.Deckkraft = 0;
        QImage page(kW, kH, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            lw::LayoutTarget t = Page();
            t.painter = &p;
            t.exerciseRuns = runs;
            lw::RunDocumentLayout(doc, false, t);
        }
        // Marker radius: s = 1000 / 870 ≈ 1.149 and the factor for ten rows is 1 - 10/50 = 0.8, so
        // 1.149 * 18 * 0.8 ≈ 16.55, which rounds to 17. The disc centre lies 1.4 radii (23.8 px)
        // below the basket's top.
        const double s = kW / 870.0;
        const int radius = lw::roundHalfEven(s * 18 * (1 - 10 / 50.0));
        const QColor marker(0xEC, 0xED, 0xE8);
        for (int column = 0; column < 3; ++column) {
            const QRectF area = lw::BasketArea(doc.Header, page.size(), column);
            const QPoint centre(int(area.center().x()), int(area.top() + radius * 1.4));
            // Inside the disc but clear of the "?".
            const QColor inside(page.pixel(centre + QPoint(-radius * 2 / 3, 0)));
            // With a radius of 17 the probe sits 11 px left of the centre, and it shows the marker
            // colour only while an exercise runs.
            QCOMPARE(inside == marker, runs);
            if (!runs)
                continue;
            // Searches a square of ±8 px around the centre for a strongly red pixel of the
            // question mark.
            bool red = false;
            for (int dx = -radius / 2; dx <= radius / 2; ++dx) {
                for (int dy = -radius / 2; dy <= radius / 2; ++dy) {
                    const QColor c(page.pixel(centre + QPoint(dx, dy)));
                    red = red || (c.red() > 200 && c.green() < 80);
                }
            }
            QVERIFY2(red, "the red question mark");
        }
    }

    void damagedCountsAndMarginsStayBounded_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("margin");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("huge counts") << 1000000 << 1000000 << 0.035;
        QTest::newRow("negative counts") << -5 << -3 << 0.035;
        QTest::newRow("infinite margins") << 4 << 3 << inf;
        QTest::newRow("margins not a number")
            << 4 << 3 << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("crossing margins") << 4 << 3 << 0.9;
        QTest::newRow("margin far below zero") << 4 << 3 << -1e300;
    }
    void damagedCountsAndMarginsStayBounded()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(double, margin);
        // Every cell gets text so that each cell the layout reads would yield a card. The counts
        // are then overwritten with the damaged values.
        lw::Document doc = ClusterDocument(1, 2);
        for (auto& row : doc.Header.Zellen)
            for (auto& cell : row)
                cell.Text = u"x"_s;
        doc.Header.LueckenTabelleZeilen = rows;
        doc.Header.LueckenTabelleSpalten = columns;
        doc.Header.EinrueckRand = {margin, margin, margin, margin};
        QImage page(kW, kH, QImage::Format_RGB32);
        QPainter p(&page);
        lw::LayoutTarget t = Page();
        t.painter = &p;
        // A running exercise makes the marker drawing run on the damaged geometry too.
        t.exerciseRuns = true;
        lw::RunDocumentLayout(doc, true, t);
        // However large the stored counts, cards never outnumber the fixed cell grid. Every
        // position stays on the page (Ky may reach 1.1), and every basket index lies below
        // BasketCount.
        QVERIFY(doc.Objektliste.size() <= lw::kZellenZeilen * lw::kZellenSpalten);
        for (const lw::ObjDataTyp& o : doc.Objektliste) {
            QVERIFY2(o.Kx >= 0 && o.Kx <= 1 && o.Ky >= 0 && o.Ky <= 1.1,
                     qPrintable(u"%1 %2"_s.arg(o.Kx).arg(o.Ky)));
            QCOMPARE(o.KorbSpalte >= 0 && o.KorbSpalte < lw::BasketCount(doc.Header), true);
        }
    }
};

QTEST_MAIN(TestClusterLayout)
#include "tst_clusterlayout.moc"
