#pragma once

#include <QString>

namespace lw {

class Messages;
class Shell;

// The folders a relative link is looked up in, in this order after the working
// folder. Each may be empty; a folder may or may not end in a separator.
struct LinkFolders {
    QString Arbeitsordner;  // the program's working folder: where "made absolute" starts
    QString Dokumentordner; // the folder of the open document; empty without one
    QString Startordner;
    QString Programmordner;
};

// The target of a link text: web addresses unchanged, otherwise the first existing
// file among the text made absolute and the text in the document, start and program
// folder; the text itself when none exists. Never more than a name: nothing is run.
QString ResolveLink(const QString& text, const LinkFolders& folders);

// Hands the resolved target to the desktop's "open" and reports a target it refuses.
// The target is only ever opened as a file, folder or address, never run as a command.
bool OpenLink(const QString& text, const LinkFolders& folders, Shell& shell, Messages& messages);

// What a document link needs from the main window.
class DocumentLinkHost {
public:
    virtual ~DocumentLinkHost();
    // The running-exercise and change questions; false when the user keeps the document.
    virtual bool confirmLeaveDocument() = 0;
    virtual QString currentFolder() const = 0;
    // The folder becomes the current folder and the Document is closed, so the topic
    // menu lists that folder.
    virtual void showFolder(const QString& folder) = 0;
    // ReadDocument taking the file's folder; the title is shown and the topic menu
    // rebuilt.
    virtual void openDocument(const QString& path) = 0;
};

enum class DocumentLinkResult { Kept, FolderShown, DocumentOpened, Missing };

// A link to another document, or to a folder when the text ends with a separator.
DocumentLinkResult OpenDocumentLink(const QString& text, const LinkFolders& folders,
                                    Messages& messages, DocumentLinkHost& host);

// Whether a picture link leads to a document rather than to any other file.
bool IsDocumentFile(const QString& text);

} // namespace lw
