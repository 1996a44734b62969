#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QActionGroup;
class QMenu;

namespace lw {

class TopicList;

// Fills the "&Themenauswahl" menu: the fixed commands, the two paging items and one
// radio item per topic ("MenueThemaItem" + index). The menu shows the list's page; the
// paging items move the page and drop the menu down again. The commands themselves
// belong to the window, which gets them as signals.
class TopicMenu : public QObject {
    Q_OBJECT
public:
    TopicMenu(QMenu* menu, TopicList& list, QObject* parent = nullptr);

    QMenu* menu() const { return m_menu; }
    QAction* entryAction(int index) const;
    QAction* previousPageAction() const { return m_previousPage; }
    QAction* nextPageAction() const { return m_nextPage; }

    // After the list was built: one item per entry, the mark, the page.
    void Rebuild();
    // The page's entries, the paging captions and their states.
    void UpdatePage();
    // Checks the item of the list's current entry; none when there is none.
    void MarkCurrent();

signals:
    void topicChosen(int index);
    void startPageRequested();
    void previouslyShownRequested();
    void previousDocumentRequested();
    void nextDocumentRequested();
    void rereadRequested();
    void chooseFolderRequested();
    void printListRequested();

private:
    void page(bool forward);
    void dropDown();

    QMenu* m_menu;
    TopicList& m_list;
    QAction* m_previousPage = nullptr;
    QAction* m_nextPage = nullptr;
    QActionGroup* m_group = nullptr;
    QList<QAction*> m_entries;
    QPoint m_lastPosition;
};

} // namespace lw
