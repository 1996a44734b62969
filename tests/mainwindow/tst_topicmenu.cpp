// The "&Themenauswahl" menu: its fixed commands, one radio item per topic showing the
// list's page, paging that drops the menu down again, and the signals to the window.
#include "mainwindow/topiclist.h"
#include "mainwindow/ui/thumbnaildialog.h"
#include "mainwindow/ui/topicmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Same shape as in the topic list tests: "Thema i" at /themen/thema00i.lwd, zero-padded to three
// digits, so index 99 is thema100.lwd.
QList<lw::ThemenDataTyp> entries(int n)
{
    QList<lw::ThemenDataTyp> list;
    for (int i = 1; i <= n; ++i) {
        const QString name = u"thema%1.lwd"_s.arg(i, 3, 10, QLatin1Char('0'));
        list.append({u"Thema %1"_s.arg(i), u"/themen/"_s + name, name});
    }
    return list;
}

// The indices of the topic items the menu shows.
QList<int> shownEntries(const lw::TopicMenu& menu, int count)
{
    // The visibility of each topic action stands for the page on screen. count must not exceed the
    // number of entries, since entryAction gives nullptr past the end.
    QList<int> shown;
    for (int i = 0; i < count; ++i)
        if (menu.entryAction(i)->isVisible())
            shown.append(i);
    return shown;
}

// Both ends are included: range(60, 119) holds sixty values.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

} // namespace

class TestTopicMenu : public QObject {
    Q_OBJECT

private slots:
    void fixedItems_data();
    void fixedItems();
    void topicItems();
    void pagingMovesThePageAndDropsTheMenuDown();
    void choosingATopic();
    void rebuildReplacesTheItems();
    void thumbnailDialog();
};

// The thirteen fixed actions in order, with separators given as empty captions. The two paging
// items have no signal checked here, and with an empty list the next-page caption reads "von 0".
void TestTopicMenu::fixedItems_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption"); // empty: a separator
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QByteArray>("signal");
    // Row names join position and caption, for example "0 &Startseite".
    const auto row = [](int pos, const QString& caption, QKeySequence keys, QByteArray signal) {
        QTest::addRow("%d %s", pos, qPrintable(caption)) << pos << caption << keys << signal;
    };
    row(0, u"&Startseite"_s, QKeySequence(Qt::ALT | Qt::Key_Home), SIGNAL(startPageRequested()));
    row(1, u"&Zuvor angezeigtes Dokument"_s, QKeySequence(Qt::ALT | Qt::Key_Backspace),
        SIGNAL(previouslyShownRequested()));
    row(2, QString(), {}, {});
    row(3, u"&Vorheriges Dokument der Liste"_s, QKeySequence(Qt::Key_PageUp),
        SIGNAL(previousDocumentRequested()));
    row(4, u"&Nächstes Dokument der Liste"_s, QKeySequence(Qt::Key_PageDown),
        SIGNAL(nextDocumentRequested()));
    row(5, QString(), {}, {});
    row(6, u"&Aktuellen Ordner neu einlesen"_s, QKeySequence(Qt::CTRL | Qt::Key_F5),
        SIGNAL(rereadRequested()));
    row(7, u"&Ordner wählen..."_s, QKeySequence(Qt::CTRL | Qt::Key_W),
        SIGNAL(chooseFolderRequested()));
    row(8, u"Themenliste &drucken..."_s, {}, SIGNAL(printListRequested()));
    row(9, QString(), {}, {});
    row(10, u"Vorherige 60 Dokumente anzeigen"_s, {}, {});
    row(11, u"Nächste 60 Dokumente anzeigen (von 0)"_s, {}, {});
    row(12, QString(), {}, {});
}

void TestTopicMenu::fixedItems()
{
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, keys);
    QFETCH(QByteArray, signal);

    QMenu qmenu;
    lw::TopicList list;
    lw::TopicMenu menu(&qmenu, list);
    // The thirteen fixed actions come before any topic item, which is why topic positions below
    // start at 13.
    QCOMPARE(qmenu.actions().size(), 13); // an empty list adds no items
    QAction* a = qmenu.actions().at(position);
    QCOMPARE(a->isSeparator(), caption.isEmpty());
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut(), keys);
    if (signal.isEmpty())
        return;
    // The spy connects by the SIGNAL string; one trigger must emit exactly once.
    QSignalSpy spy(&menu, signal.constData());
    a->trigger();
    QCOMPARE(spy.count(), 1);
}

void TestTopicMenu::topicItems()
{
    QMenu qmenu;
    lw::TopicList list;
    // thema100.lwd is index 99, on the page that runs from 60 to 119.
    list.setEntries(entries(130), u"/themen/thema100.lwd"_s);
    lw::TopicMenu menu(&qmenu, list);

    QCOMPARE(qmenu.actions().size(), 13 + 130);
    // The items follow the fixed ones in list order.
    QAction* tenth = qmenu.actions().at(13 + 9);
    QCOMPARE(tenth, menu.entryAction(9));
    // Object names carry the zero-based index, so the tenth item is MenueThemaItem9.
    QCOMPARE(tenth->objectName(), u"MenueThemaItem9"_s);
    QCOMPARE(tenth->text(), u"10:  Thema 10"_s);
    QCOMPARE(menu.entryAction(0)->text(), u"&1:  Thema 1"_s);

    // The open document's page and mark.
    QCOMPARE(shownEntries(menu, 130), range(60, 119));
    QVERIFY(menu.entryAction(99)->isChecked());
    QCOMPARE(menu.entryAction(99)->actionGroup()->checkedAction(), menu.entryAction(99));
    // The column-break property sits on the page's entry 25, here 60 + 25 = 85, not on list index
    // 25.
    QVERIFY(menu.entryAction(85)->property("columnBreak").toBool());
    QVERIFY(!menu.entryAction(25)->property("columnBreak").toBool());
    QVERIFY(menu.previousPageAction()->isEnabled());
    QVERIFY(menu.nextPageAction()->isEnabled());
    QCOMPARE(menu.nextPageAction()->text(), u"Nächste 60 Dokumente anzeigen (von 130)"_s);

    list.clearCurrent();
    // With no current entry, MarkCurrent unchecks everything, so the group is expected to allow
    // having no checked action.
    menu.MarkCurrent();
    QCOMPARE(menu.entryAction(99)->actionGroup()->checkedAction(), nullptr);
}

void TestTopicMenu::pagingMovesThePageAndDropsTheMenuDown()
{
    // A real window with a menu bar is needed, because the check is that the menu drops down again
    // under its title after paging.
    QMainWindow window;
    QMenu* qmenu = window.menuBar()->addMenu(u"&Themenauswahl"_s);
    lw::TopicList list;
    list.setEntries(entries(130), QString());
    lw::TopicMenu menu(qmenu, list);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(shownEntries(menu, 130), range(0, 59));
    QVERIFY(!menu.previousPageAction()->isEnabled());

    menu.nextPageAction()->trigger();
    QCOMPARE(list.offset(), 60);
    QCOMPARE(shownEntries(menu, 130), range(60, 119));
    // QTRY waits because the menu shows again only after the trigger; hiding it afterwards lets
    // the next step see it open anew.
    QTRY_VERIFY(qmenu->isVisible());
    qmenu->hide();

    menu.nextPageAction()->trigger();
    // The second step is clamped to the last sixty: offset 70, with the break at 70 + 25 = 95.
    QCOMPARE(shownEntries(menu, 130), range(70, 129));
    QVERIFY(!menu.nextPageAction()->isEnabled());
    QVERIFY(menu.entryAction(95)->property("columnBreak").toBool());
    QTRY_VERIFY(qmenu->isVisible());
    qmenu->hide();

    menu.previousPageAction()->trigger();
    // Back from offset 70 goes to 10, not to 60.
    QCOMPARE(shownEntries(menu, 130), range(10, 69));
    QTRY_VERIFY(qmenu->isVisible());
}

void TestTopicMenu::choosingATopic()
{
    QMenu qmenu;
    lw::TopicList list;
    list.setEntries(entries(12), u"/themen/thema003.lwd"_s);
    lw::TopicMenu menu(&qmenu, list);
    QSignalSpy chosen(&menu, &lw::TopicMenu::topicChosen);

    // Choosing an item only emits its index; the mark moves once the list's current entry is set
    // and MarkCurrent runs.
    menu.entryAction(7)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 7);
    // Until the window has opened it, the mark stays on the open document.
    QVERIFY(menu.entryAction(2)->isChecked());
    QVERIFY(!menu.entryAction(7)->isChecked());
    list.setCurrent(7);
    menu.MarkCurrent();
    QVERIFY(menu.entryAction(7)->isChecked());
    QVERIFY(!menu.entryAction(2)->isChecked());
}

void TestTopicMenu::rebuildReplacesTheItems()
{
    QMenu qmenu;
    lw::TopicList list;
    list.setEntries(entries(70), QString());
    lw::TopicMenu menu(&qmenu, list);
    // Rebuild is what brings the menu from the old seventy items down to the new five.
    list.setEntries(entries(5), QString());
    menu.Rebuild();
    QCOMPARE(qmenu.actions().size(), 13 + 5);
    QCOMPARE(menu.entryAction(5), nullptr);
    QCOMPARE(shownEntries(menu, 5), range(0, 4));
    QVERIFY(!menu.nextPageAction()->isEnabled());
    QCOMPARE(menu.nextPageAction()->text(), u"Nächste 60 Dokumente anzeigen (von 5)"_s);
    // Old items past the new count are no longer children of the menu.
    QCOMPARE(qmenu.findChildren<QAction*>(u"MenueThemaItem6"_s).size(), 0);
}

void TestTopicMenu::thumbnailDialog()
{
    lw::ThumbnailDialog dialog;
    QCOMPARE(dialog.windowTitle(), u"Vorschaubilder generieren"_s);
    // The defaults are a height of 200 pixels and the current document only.
    QCOMPARE(dialog.thumbnailHeight(), 200);
    QCOMPARE(dialog.scope(), lw::ThumbnailScope::Document);
    // SetValue and the radio button set what thumbnailHeight and scope then report.
    dialog.heightBox()->SetValue(150);
    dialog.scopeButton(lw::ThumbnailScope::FolderAndSubfolders)->setChecked(true);
    QCOMPARE(dialog.thumbnailHeight(), 150);
    QCOMPARE(dialog.scope(), lw::ThumbnailScope::FolderAndSubfolders);
    QCOMPARE(dialog.scopeButton(lw::ThumbnailScope::Folder)->text(),
             u"von allen Dokumenten des aktuellen Ordners"_s);
    // The height stays within 1 to 4000 pixels, also while the typed text was not yet
    // put right by leaving the field.
    dialog.heightBox()->setText(u"5000"_s);
    QCOMPARE(dialog.thumbnailHeight(), 4000);
    dialog.heightBox()->setText(u"0"_s);
    QCOMPARE(dialog.thumbnailHeight(), 1);
}

QTEST_MAIN(TestTopicMenu)
#include "tst_topicmenu.moc"
