/*
 * Fills a given QMenu with the topic commands and the list's entries, and keeps the checks and
 * paging items in step with TopicList. The constructor adds the fixed commands, each wired to a
 * signal, then the two paging items, and calls Rebuild for the checkable entries. The window calls
 * Rebuild again when the list changes and MarkCurrent after it has opened a document. Paging moves
 * the list's page, refreshes the items through UpdatePage and reopens the menu where it was.
 */
#include "topicmenu.h"

#include "mainwindow/topiclist.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace lw {

TopicMenu::TopicMenu(QMenu* menu, TopicList& list, QObject* parent)
    : QObject(parent)
    , m_menu(menu)
    , m_list(list)
{
    // Makes one named action with its shortcut and forwards its triggered to the given signal. An
    // empty key sequence, as for printing the list, leaves the item without a shortcut.
    auto add = [this](const char* name, const QString& text, const QKeySequence& keys,
                      void (TopicMenu::*signal)()) {
        QAction* a = m_menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, signal);
        return a;
    };
    add("Startseite1", QStringLiteral("&Startseite"), QKeySequence(Qt::ALT | Qt::Key_Home),
        &TopicMenu::startPageRequested);
    add("ZuvorAngezeigt1", QStringLiteral("&Zuvor angezeigtes Dokument"),
        QKeySequence(Qt::ALT | Qt::Key_Backspace), &TopicMenu::previouslyShownRequested);
    m_menu->addSeparator();
    add("VorherigesDokument1", QStringLiteral("&Vorheriges Dokument der Liste"),
        QKeySequence(Qt::Key_PageUp), &TopicMenu::previousDocumentRequested);
    add("NaechstesDokument1", QStringLiteral("&Nächstes Dokument der Liste"),
        QKeySequence(Qt::Key_PageDown), &TopicMenu::nextDocumentRequested);
    m_menu->addSeparator();
    add("OrdnerNeuEinlesen1", QStringLiteral("&Aktuellen Ordner neu einlesen"),
        QKeySequence(Qt::CTRL | Qt::Key_F5), &TopicMenu::rereadRequested);
    add("OrdnerWaehlen1", QStringLiteral("&Ordner wählen..."), QKeySequence(Qt::CTRL | Qt::Key_W),
        &TopicMenu::chooseFolderRequested);
    add("ThemenlisteDrucken1", QStringLiteral("Themenliste &drucken..."), {},
        &TopicMenu::printListRequested);
    m_menu->addSeparator();
    // The paging items take their captions from the list, and UpdatePage refreshes them after each
    // page change.
    m_previousPage = m_menu->addAction(m_list.PreviousPageCaption());
    m_previousPage->setObjectName(QStringLiteral("VorherigeSeite1"));
    m_nextPage = m_menu->addAction(m_list.NextPageCaption());
    m_nextPage->setObjectName(QStringLiteral("NaechsteSeite1"));
    connect(m_previousPage, &QAction::triggered, this, [this] { page(false); });
    connect(m_nextPage, &QAction::triggered, this, [this] { page(true); });
    m_menu->addSeparator();

    m_group = new QActionGroup(this);
    // A document outside the list leaves every item unmarked.
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The position is recorded each time the menu opens, so dropDown can pop it up at the same
    // place when no visible menu bar holds it.
    connect(m_menu, &QMenu::aboutToShow, this, [this] { m_lastPosition = m_menu->pos(); });
    Rebuild();
}

QAction* TopicMenu::entryAction(int index) const
{
    // An index outside the entries gives null instead of failing.
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : nullptr;
}

void TopicMenu::Rebuild()
{
    // Deleting the old actions also removes them from the menu and from the group before new ones
    // are made for the list's current count.
    qDeleteAll(m_entries);
    m_entries.clear();
    for (int i = 0; i < m_list.count(); ++i) {
        // Entries are added after the fixed items, so they always stand below the last separator;
        // an empty list leaves only the fixed items.
        auto* a = new QAction(m_list.EntryCaption(i), m_menu);
        a->setObjectName(QStringLiteral("MenueThemaItem") + QString::number(i));
        a->setCheckable(true);
        m_group->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            // The mark follows the Document, not the click: the window opens the entry
            // and calls MarkCurrent with what came of it.
            MarkCurrent();
            emit topicChosen(i);
        });
        m_entries.append(a);
    }
    m_menu->addActions(m_entries);
    // Marking runs once every entry exists; UpdatePage then hides the entries off the current
    // page.
    MarkCurrent();
    UpdatePage();
}

void TopicMenu::UpdatePage()
{
    m_previousPage->setText(m_list.PreviousPageCaption());
    m_previousPage->setEnabled(m_list.previousPageEnabled());
    m_nextPage->setText(m_list.NextPageCaption());
    m_nextPage->setEnabled(m_list.nextPageEnabled());
    // QMenu knows no forced column break; it wraps a menu taller than the screen into
    // columns (or scrolls it, depending on the style) by itself. The break entry is
    // marked so a style or a future menu can honour it.
    const int columnBreak = m_list.columnBreak();
    for (int i = 0; i < m_entries.size(); ++i) {
        QAction* a = m_entries.at(i);
        // Entries off the page stay in the menu, only invisible, so an action's index always
        // equals its list position.
        a->setVisible(m_list.isShown(i));
        a->setProperty("columnBreak", i == columnBreak);
    }
}

void TopicMenu::MarkCurrent()
{
    // A current index that matches no entry leaves every item unchecked, which the
    // ExclusiveOptional group allows.
    const int current = m_list.current();
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i)->setChecked(i == current);
}

void TopicMenu::page(bool forward)
{
    if (forward)
        m_list.NextPage();
    else
        m_list.PreviousPage();
    UpdatePage();
    // The triggered item closes the menu; show it again once that has happened.
    QTimer::singleShot(0, this, &TopicMenu::dropDown);
}

void TopicMenu::dropDown()
{
    // On a visible menu bar, making the menu's action the bar's active one opens it in place.
    // Otherwise it pops up at the position saved in aboutToShow.
    for (QObject* o : m_menu->menuAction()->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(o); bar && bar->isVisible()) {
            bar->setActiveAction(m_menu->menuAction());
            return;
        }
    }
    m_menu->popup(m_lastPosition);
}

} // namespace lw
