// Dragging an object's position arrow: which point the mouse grabs, and where the
// object ends up for each mode.
#include "document/document.h"
#include "page/objectgeometry.h"
#include "mainwindow/positiondrag.h"

#include <QTest>

namespace {

const QSize kPage(870, 609);

lw::Document oneLabel(int sline, int kausr)
{
    lw::Document doc;
    const int i = doc.AddObject(lw::kTypAbfrageBeschriftung, 1, QStringLiteral("Wort"), 0, 0.2, 0.2, 0.5, 0.5, -1);
    lw::ObjDataTyp& o = doc.Objektliste[i];
    o.Sline = sline;
    o.KAusr = kausr;
    o.KAusrLetzte = kausr == 0 ? 1 : kausr;
    // Drawn to the right of its text position: 100 x 30 pixels.
    o.Rahmen = {442.0 / 870, 290.0 / 609, 542.0 / 870, 320.0 / 609};
    return doc;
}

} // namespace

class tst_PositionDrag : public QObject {
    Q_OBJECT

private slots:
    void modeUnderTheMouse_data()
    {
        QTest::addColumn<int>("sline");
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<int>("mode");
        // Anchor at (174, 122), text position at (435, 305).
        QTest::newRow("on the anchor of a line")
            << 1 << QPoint(177, 118) << int(lw::DragMode::Anker);
        QTest::newRow("anchor without a line")
            << 0 << QPoint(177, 118) << int(lw::DragMode::Keiner);
        QTest::newRow("5 px from the position")
            << 0 << QPoint(440, 300) << int(lw::DragMode::Position);
        QTest::newRow("8 px from the position")
            << 0 << QPoint(443, 305) << int(lw::DragMode::Rahmen);
        QTest::newRow("inside the box") << 1 << QPoint(500, 310) << int(lw::DragMode::Rahmen);
        QTest::newRow("outside everything") << 1 << QPoint(600, 400) << int(lw::DragMode::Keiner);
    }

    void modeUnderTheMouse()
    {
        QFETCH(int, sline);
        QFETCH(QPoint, mouse);
        QFETCH(int, mode);
        const lw::Document doc = oneLabel(sline, 1);
        const lw::DragArrow arrow = lw::ChooseDragMode(doc, 0, mouse, kPage);
        QCOMPARE(int(arrow.mode), mode);
        if (arrow.mode == lw::DragMode::Anker)
            QCOMPARE(arrow.rect.center(), QPoint(174, 122));
        if (arrow.mode == lw::DragMode::Position)
            QCOMPARE(arrow.rect.size(), QSize(13, 13));
        if (arrow.mode == lw::DragMode::Rahmen)
            QCOMPARE(arrow.rect, QRect(438, 286, 108, 38)); // 4 pixels around the box
    }

    void pointsRoundToHundredthsUnlessFine()
    {
        lw::Document doc = oneLabel(1, 1);
        lw::ApplyDrag(doc, 0, lw::DragMode::Anker, QPointF(0.1234, 0.5678), false, kPage);
        QCOMPARE(doc.Objektliste[0].Sx, 0.12);
        QCOMPARE(doc.Objektliste[0].Sy, 0.57);
        QCOMPARE(doc.Objektliste[0].Kx, 0.5);
        lw::ApplyDrag(doc, 0, lw::DragMode::Position, QPointF(0.3333, 0.6666), true, kPage);
        QCOMPARE(doc.Objektliste[0].Kx, 0.3333);
        QCOMPARE(doc.Objektliste[0].Ky, 0.6666);
        QVERIFY(doc.Header.Geaendert);
    }

    void boxFollowsTheMouseOnItsSide()
    {
        // Fixed side "rechts": the text position sits the gap (7 px) left of the box.
        lw::Document doc = oneLabel(0, 1);
        lw::ApplyDrag(doc, 0, lw::DragMode::Rahmen, QPointF(300.0 / 870, 100.0 / 609), true, kPage);
        const lw::ObjDataTyp& o = doc.Objektliste[0];
        QCOMPARE(qRound(o.Kx * 870), 293);
        QCOMPARE(qRound(o.Ky * 609), 115); // the box's vertical centre
        QCOMPARE(o.KAusrLetzte, 1);
        // Placed again by the drawing rule, the box lands where the mouse put it.
        const QPoint position(qRound(o.Kx * 870), qRound(o.Ky * 609));
        QCOMPARE(lw::PlaceBox(position, QSize(100, 30), 1, 7), QRect(300, 100, 100, 30));
    }

    void automaticBoxChangesSideAndStaysUnderTheMouse()
    {
        // Anchor at (174, 122); the box is dragged far left of it: the automatic side
        // becomes "links", and the text position moves to the box's right edge + gap.
        lw::Document doc = oneLabel(1, 0);
        lw::ApplyDrag(doc, 0, lw::DragMode::Rahmen, QPointF(10.0 / 870, 110.0 / 609), true, kPage);
        const lw::ObjDataTyp& o = doc.Objektliste[0];
        QCOMPARE(o.KAusrLetzte, 3);
        QCOMPARE(qRound(o.Kx * 870), 10 + 100 + 7);
        QCOMPARE(qRound(o.Ky * 609), 125);
    }
};

QTEST_GUILESS_MAIN(tst_PositionDrag)
#include "tst_positiondrag.moc"
