// The learning view in the main window: zoom, scroll and pan move the shown part of the
// page, the layer switches and their menu items stay in step, and an object's arrow
// can be dragged while the object editor is open.
#include "board/boardtools.h"
#include "common/ui/thoverpanel.h"
#include "common/ui/tinfoboxform.h"
#include "document/documentwriter.h"
#include "mainstatefixture.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A page with one label in the middle, its text position at (0.5, 0.5).
QString writePage(const QString& path)
{
    lw::Document doc;
    doc.Header.Titel = u"Seite"_s;
    // The 870 x 609 base picture is a single green, so a screenshot can tell it from the white
    // page left without it.
    QImage base(870, 609, QImage::Format_RGB32);
    base.fill(QColor(40, 120, 40));
    doc.Basisbild = base;
    // The three objects take indices 0, 1 and 2 in Objektliste, the indices the tests below use
    // with at().
    const int i = doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Mitte"_s, 0, 0.4, 0.4, 0.5, 0.5, -1);
    doc.Objektliste[i].KAusr = 1;
    const int second = doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Unten"_s, 0, 0.2, 0.8, 0.2, 0.8, -1);
    doc.Objektliste[second].KAusr = 5;
    // Index 2 is an info point whose text carries bold tags; the info box later shows it as the
    // plain line "Wichtig".
    const int info = doc.AddObject(lw::kTypInfopunkt, 2, u"<B>Wichtig</B>"_s, 0, 0.8, 0.2, 0.8, 0.2, -1);
    doc.Objektliste[info].PktCap = u"Info"_s;
    lwtest::RecordingMessages msgs;
    // The folder is created first. A failed write returns an empty path, which init rejects.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return lw::WriteDocument(doc, path, msgs) ? path : QString();
}

// Builds one mouse event and sends it synchronously, so its type, the button that changed and the
// buttons held can be set independently, as the moves with a button held need.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}

} // namespace

class tst_LearningView : public QObject {
    Q_OBJECT

    lwtest::Installation m_inst;
    lw::MemorySettingsStore m_store;
    lw::MemorySecretStore m_secrets;
    lwtest::RecordingMessages m_messages;
    // Created in init and destroyed in cleanup, so each test starts with a newly built window that
    // has just opened the page.
    std::unique_ptr<lw::TForm1> m_form;

    lw::MainState& state() { return m_form->state(); }
    lw::LearningView* view() { return m_form->learningView(); }

private slots:
    void init()
    {
        const QString path = writePage(m_inst.path(u"themen/seite.lwd"_s));
        QVERIFY(!path.isEmpty());
        // Cleared before Activate, so the check below sees only messages from opening the page.
        m_messages.clear();
        m_form = std::make_unique<lw::TForm1>(m_store, m_secrets, m_inst.folders());
        m_form->setMessages(&m_messages);
        // A fixed window size keeps the pixel offsets used in the tests within the shown image.
        m_form->resize(1100, 800);
        m_form->show();
        // Mapping mouse positions and grabbing the view need a window that is actually shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->Activate({path});
        QVERIFY(m_messages.entries.isEmpty());
    }

    void cleanup() { m_form.reset(); }

    void zoomScrollAndPan()
    {
        // Unzoomed, the visible window spans the whole page width from 0 to 1.
        const lw::RandTyp whole = state().composer().visibleWindow();
        QCOMPARE(whole.Rechts - whole.Links, 1.0);
        // Zoom200 sets zoomStep to 4 and halves the visible width to about 0.5 around the same
        // centre.
        m_form->action(u"Zoom200"_s)->trigger();
        const lw::RandTyp zoomed = state().composer().visibleWindow();
        QCOMPARE(state().view().zoomStep, 4);
        QVERIFY(qAbs((zoomed.Rechts - zoomed.Links) - 0.5) < 0.02);
        QVERIFY(qAbs((zoomed.Links + zoomed.Rechts) / 2 - 0.5) < 0.02); // centre kept

        // NachRechts shifts the window by a tenth of its width; with a width of 0.5, Links grows
        // by 0.05.
        m_form->action(u"NachRechts"_s)->trigger();
        const double width = zoomed.Rechts - zoomed.Links;
        QVERIFY(qAbs(state().composer().visibleWindow().Links - (zoomed.Links + width / 10)) <
                1e-6);

        // The right button pans with any tool: the page follows the mouse.
        const double before = state().composer().visibleWindow().Links;
        sendMouse(view(), QEvent::MouseButtonPress, QPoint(400, 300), Qt::RightButton,
                  Qt::RightButton);
        sendMouse(view(), QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::RightButton);
        sendMouse(view(), QEvent::MouseButtonRelease, QPoint(300, 300), Qt::RightButton,
                  Qt::NoButton);
        // The mouse moves 100 pixels to the left, so Links moves right by 100 pixels of
        // pageSize(), within one pixel.
        const double moved = state().composer().visibleWindow().Links - before;
        QVERIFY2(moved > 0.0, qPrintable(QString::number(moved)));
        QVERIFY(qAbs(moved * state().composer().pageSize().width() - 100) <= 1);

        // Ctrl with the numeric pad's minus zooms two steps out.
        QTest::keyClick(m_form.get(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        // Two steps out from step 4 gives step 2.
        QCOMPARE(state().view().zoomStep, 2);
    }

    void layerSwitchesMirrorTheMenu()
    {
        // EbeneBox0 and the menu item Ebene0 switch layer 0, the base picture, and both start out
        // checked.
        auto* box = m_form->findChild<QCheckBox*>(u"EbeneBox0"_s);
        QAction* item = m_form->action(u"Ebene0"_s);
        QVERIFY(box && item && box->isChecked() && item->isChecked());
        const QPoint middle = view()->rect().center();
        item->trigger(); // base picture off
        // Triggering the menu item unchecks both the box and the layer in the view state.
        QVERIFY(!box->isChecked());
        QVERIFY(!state().view().layers[0]);
        // The page is white without its base picture; somewhere off the label.
        const QImage shown = view()->grab().toImage();
        QCOMPARE(QColor(shown.pixel(middle.x() - 200, middle.y() + 150)), QColor(Qt::white));
        // Clicking the box checks the menu item again, so the two stay in step in both directions.
        box->click();
        QVERIFY(item->isChecked());
        QVERIFY(state().view().layers[0]);
    }

    void arrowDragMovesTheTextPosition()
    {
        // With the editor open and object 0 selected, its arrow can be grabbed; Redraw brings the
        // view up to date before any mouse event.
        state().view().objectEditorOpen = true;
        state().view().selectedObject = 0;
        m_form->Redraw();
        // The spy counts objectSelected emissions; each emission's first argument is the object
        // index.
        QSignalSpy selected(view(), &lw::LearningView::objectSelected);
        const lw::PageComposer& c = state().composer();
        // The text position in view pixels; the image is centred in the view.
        const QSize image = c.viewImage().size();
        // The image is centred in the view, so half the spare width and height is the offset from
        // image to view pixels.
        const QPoint origin((view()->width() - image.width()) / 2,
                            (view()->height() - image.height()) / 2);
        // ToPixels gives page pixels; subtracting windowOffset undoes the scrolling, and adding
        // origin converts to view pixels.
        const QPoint position = c.ToPixels(QPointF(0.5, 0.5)) - c.windowOffset() + origin;
        // A hover move comes first, then the press lands 2 pixels right of and 1 pixel below the
        // text position.
        sendMouse(view(), QEvent::MouseMove, position + QPoint(2, 1), Qt::NoButton, Qt::NoButton);
        sendMouse(view(), QEvent::MouseButtonPress, position + QPoint(2, 1), Qt::LeftButton,
                  Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 0);
        // dx is a tenth of the page width, so Kx should go from 0.5 to 0.6 while Ky stays at 0.5.
        const int dx = c.pageSize().width() / 10; // a tenth of the page to the right
        sendMouse(view(), QEvent::MouseMove, position + QPoint(2 + dx, 1), Qt::NoButton,
                  Qt::LeftButton);
        sendMouse(view(), QEvent::MouseButtonRelease, position + QPoint(2 + dx, 1), Qt::LeftButton,
                  Qt::NoButton);
        const lw::ObjDataTyp& o = state().document().Objektliste.at(0);
        // QCOMPARE on doubles uses a fuzzy comparison, so 0.6 need not come out exact.
        QCOMPARE(o.Kx, 0.6);
        QCOMPARE(o.Ky, 0.5);
        // The drag also marks the document as changed.
        QVERIFY(state().document().Header.Geaendert);
    }

    void clicksToggleFieldsAndOpenInfoPoints()
    {
        lw::Document& doc = state().document();
        // Numbered from the top down: "Mitte" is 1, "Unten" 2; the info point takes no part.
        QCOMPARE(doc.Objektliste.at(0).Nummer, 1);
        QCOMPARE(doc.Objektliste.at(1).Nummer, 2);
        // Clicks the centre of a box given in page coordinates, reaching view pixels through
        // imageRect() instead of the centring arithmetic used above.
        const auto clickAt = [this](const lw::RandTyp& box) {
            const lw::PageComposer& c = state().composer();
            const QPoint at =
                c.ToPixels(QPointF((box.Links + box.Rechts) / 2, (box.Oben + box.Unten) / 2)) -
                c.windowOffset() + view()->imageRect().topLeft();
            QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        };
        clickAt(doc.Objektliste.at(0).Rahmen);
        // A click toggles Zustand between -1 and 0 for the clicked field only, leaving field 1 at
        // -1.
        QCOMPARE(doc.Objektliste.at(0).Zustand, 0);
        QCOMPARE(doc.Objektliste.at(1).Zustand, -1);
        clickAt(doc.Objektliste.at(0).Rahmen);
        QCOMPARE(doc.Objektliste.at(0).Zustand, -1);

        // Index 2 is the info point; clicking it opens a TInfoboxForm whose text has lost the bold
        // tags.
        clickAt(doc.Objektliste.at(2).Rahmen);
        auto* info = m_form->findChild<lw::TInfoboxForm*>();
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QCOMPARE(info->plainLines(), QStringList{u"Wichtig"_s});
    }

    void numberingModesFromTheToolBar()
    {
        auto* questionMarks = m_form->findChild<lw::THoverPanel*>(u"NummerModeFragez"_s);
        QVERIFY(questionMarks);
        // The question-mark mode sets Nummer to 0 for both labels and checks the matching menu
        // item.
        QTest::mouseClick(questionMarks, Qt::LeftButton);
        QCOMPARE(state().document().Objektliste.at(0).Nummer, 0);
        QCOMPARE(state().document().Objektliste.at(1).Nummer, 0);
        QVERIFY(m_form->action(u"NummerFragezeichen1"_s)->isChecked());
        // Ordered numbering chosen through the menu gives Unten its 2 back and checks the
        // NummerModeSort panel.
        m_form->action(u"NummerGeordnet1"_s)->trigger();
        QCOMPARE(state().document().Objektliste.at(1).Nummer, 2);
        QVERIFY(m_form->findChild<lw::THoverPanel*>(u"NummerModeSort"_s)->Checked());
        // AlleAufdecken1 sets Unten's Zustand from -1 to 0.
        m_form->action(u"AlleAufdecken1"_s)->trigger();
        QCOMPARE(state().document().Objektliste.at(1).Zustand, 0);
    }

    void topicMenuListsTheFolder()
    {
        // A second page in the same folder, which only appears in the menu after Reread.
        const QString other = writePage(m_inst.path(u"themen/zweite.lwd"_s));
        QVERIFY(!other.isEmpty());
        state().navigator().Reread();
        auto* menu = m_form->findChild<QMenu*>(u"ThemenauswahlMenu"_s);
        QVERIFY(menu);
        QStringList entries;
        // Only visible items named MenueThemaItem... count as topic entries; the menu's other
        // actions are skipped.
        for (QAction* a : menu->actions()) {
            if (a->objectName().startsWith(u"MenueThemaItem"_s) && a->isVisible())
                entries << a->text();
        }
        // Both pages carry the title Seite, so the entries differ only in their &1 and &2
        // prefixes.
        QCOMPARE(entries, (QStringList{u"&1:  Seite"_s, u"&2:  Seite"_s}));
        // Reread reports the number of documents it read in the last message.
        QVERIFY(m_messages.texts().last().startsWith(u"2 Themendokument(e) eingelesen."_s));

        // The title bar's arrows step through the list.
        QTest::mouseClick(m_form->findChild<lw::THoverPanel*>(u"NaechstesDokBtn"_s),
                          Qt::LeftButton);
        // NaechstesDokBtn opens zweite.lwd, and the title label shows its place in the list as
        // (2).
        QCOMPARE(state().document().Header.Dateiname, other);
        QCOMPARE(m_form->titleLabel()->text(), u"(2) Seite"_s);
        QTest::mouseClick(m_form->findChild<lw::THoverPanel*>(u"VorherigesDokBtn"_s),
                          Qt::LeftButton);
        QCOMPARE(m_form->titleLabel()->text(), u"(1) Seite"_s);
    }

    // With the object editor open, a press on an object selects it whatever the tool,
    // without the mouse hovering there first; only the pointer drags it, and no tool
    // draws, selects an area or uncovers a field.
    void pressSelectsTheObjectWithTheEditorOpen_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("drags");
        // Only the pointer with the left button drags; the middle button and the other tools only
        // select.
        QTest::newRow("pointer") << lw::kWerkzeugZeiger << int(Qt::LeftButton) << true;
        QTest::newRow("pointer, middle button")
            << lw::kWerkzeugZeiger << int(Qt::MiddleButton) << false;
        QTest::newRow("pen") << lw::kWerkzeugStift << int(Qt::LeftButton) << false;
        QTest::newRow("eraser") << lw::kWerkzeugRadierer << int(Qt::LeftButton) << false;
        QTest::newRow("area") << lw::kWerkzeugBereich << int(Qt::LeftButton) << false;
    }
    void pressSelectsTheObjectWithTheEditorOpen()
    {
        QFETCH(int, tool);
        QFETCH(int, button);
        QFETCH(bool, drags);
        state().SelectTool(tool);
        state().view().objectEditorOpen = true;
        m_form->Redraw();
        QSignalSpy selected(view(), &lw::LearningView::objectSelected);
        const lw::PageComposer& c = state().composer();
        // Object 1, Unten, is neither selected nor hovered, so the press alone has to find it.
        const lw::RandTyp box = state().document().Objektliste.at(1).Rahmen;
        const QPoint inside =
            c.ToPixels(QPointF((box.Links + box.Rechts) / 2, (box.Oben + box.Unten) / 2)) -
            c.windowOffset() + view()->imageRect().topLeft();
        // A copy of the image before the press, used to compare the strip the mouse later crosses.
        const QImage before = c.viewImage().copy();
        const lw::ObjDataTyp was = state().document().Objektliste.at(1);
        const auto which = Qt::MouseButton(button);
        sendMouse(view(), QEvent::MouseButtonPress, inside, which, which);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 1);
        QCOMPARE(state().view().selectedObject, 1);
        // The mouse moves 60 pixels up with the button held; a drag has to lower Ky by more than
        // 0.05.
        sendMouse(view(), QEvent::MouseMove, inside + QPoint(0, -60), Qt::NoButton, which);
        sendMouse(view(), QEvent::MouseButtonRelease, inside + QPoint(0, -60), which,
                  Qt::NoButton);
        const lw::ObjDataTyp& now = state().document().Objektliste.at(1);
        QCOMPARE(now.Ky < was.Ky - 0.05, drags);
        if (!drags) {
            QCOMPARE(now.Kx, was.Kx);
            QCOMPARE(now.Ky, was.Ky);
            QCOMPARE(now.Zustand, was.Zustand);
            // No area selection was made along the way.
            QVERIFY(view()->selection().isEmpty());
            // Nothing drawn along the way above the object.
            const QPoint top = inside - view()->imageRect().topLeft();
            // The strip is 7 pixels wide and spans from 58 to 29 pixels above the press point, in
            // image coordinates, on the mouse's way up.
            const QRect way(top.x() - 3, top.y() - 58, 7, 30);
            QCOMPARE(c.viewImage().copy(way), before.copy(way));
        }
        // A press beside every object selects nothing.
        sendMouse(view(), QEvent::MouseButtonPress, view()->imageRect().topLeft() + QPoint(3, 3),
                  Qt::LeftButton, Qt::LeftButton);
        // The count is still 1: a press 3 pixels inside the image's corner hits no object.
        QCOMPARE(selected.count(), 1);
    }

    void unselectedObjectIsGrabbedByItsBox()
    {
        state().view().objectEditorOpen = true;
        m_form->Redraw();
        QSignalSpy selected(view(), &lw::LearningView::objectSelected);
        const lw::PageComposer& c = state().composer();
        const QSize image = c.viewImage().size();
        const QPoint origin((view()->width() - image.width()) / 2,
                            (view()->height() - image.height()) / 2);
        // Object 0 is not the selected one here, and the centre of its box is the grab point.
        const lw::RandTyp box = state().document().Objektliste.at(0).Rahmen;
        const QPoint inside =
            c.ToPixels(QPointF((box.Links + box.Rechts) / 2, (box.Oben + box.Unten) / 2)) -
            c.windowOffset() + origin;
        // The mouse hovers first, then presses at the same point.
        sendMouse(view(), QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
        sendMouse(view(), QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        // The drag goes 60 pixels down with the button held.
        sendMouse(view(), QEvent::MouseMove, inside + QPoint(0, 60), Qt::NoButton, Qt::LeftButton);
        sendMouse(view(), QEvent::MouseButtonRelease, inside + QPoint(0, 60), Qt::LeftButton,
                  Qt::NoButton);
        // The whole box moved down; its text position went with it.
        const lw::ObjDataTyp& o = state().document().Objektliste.at(0);
        // Ky rose from 0.5 to above 0.55 while Kx stayed within 0.011 of 0.5.
        QVERIFY2(o.Ky > 0.55, qPrintable(QString::number(o.Ky)));
        QVERIFY(qAbs(o.Kx - 0.5) <= 0.011);
    }
};

// QTEST_MAIN creates a QApplication, which the shown widgets need.
QTEST_MAIN(tst_LearningView)
#include "tst_learningview.moc"
