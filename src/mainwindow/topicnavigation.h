#pragma once

#include "topiclist.h"

#include <QString>

namespace lw {

class Messages;

// What the topic commands need from the main window's state.
class TopicHost {
public:
    virtual ~TopicHost();
    // The running-exercise question, then the change question; false keeps what is open.
    virtual bool confirmLeaveDocument() = 0;
    // Reads the document with the take-folder flag; the reader reports its failures.
    virtual bool openDocument(const QString& path) = 0;
    // Empty while the Document has no path.
    virtual QString documentPath() const = 0;
    virtual QString currentFolder() const = 0;
    virtual void setCurrentFolder(const QString& folder) = 0;
    // The document given on the command line; empty when none.
    virtual QString startPage() const = 0;
    // The folder the program started in (command line, topic folder or program folder).
    virtual QString startFolder() const = 0;
    // Closes the Document to the start panel.
    virtual void closeDocument() = 0;
    // The list, its marks or the current entry changed: menu and title line follow.
    virtual void topicsChanged() {}
};

// The commands of the "&Themenauswahl" menu and the two title-bar arrows.
class TopicNavigator {
public:
    TopicNavigator(TopicHost& host, Messages& messages);

    TopicList& list() { return m_list; }
    const TopicList& list() const { return m_list; }

    // BuildTopicList: from the open document's folder, else the current folder.
    void Build();
    // Opens entry index; the entry becomes current only when the Document now has its path.
    bool OpenTopic(int index);
    void NextDocument();
    void PreviousDocument();
    void StartPage();
    void PreviouslyShownDocument();
    bool hasPreviouslyShownDocument() const { return !m_previous.isEmpty(); }
    // "&Aktuellen Ordner neu einlesen".
    void Reread();
    // "&Ordner wählen..." after the folder dialog's OK.
    void ChooseFolder(const QString& folder);

    // The reader's hook: the path of the document that was open when the Document was reset.
    void rememberPreviousDocument(const QString& path);
    QString previouslyShownDocument() const { return m_previous; }

private:
    void stepTo(int index);
    void changed();

    TopicHost& m_host;
    Messages& m_messages;
    TopicList m_list;
    QString m_previous;
};

} // namespace lw
