#pragma once

#include "document/documentlayout.h"

#include <QImage>
#include <QString>

namespace lw {

class Document;
struct SeitRatioVorgabe;

// What reading, clearing and deleting a document need from the rest of the program:
// the view, the object editor, numbering, the type layouts and the topic menu. Each
// call has a harmless default so that tools without a window (lwdtool, tests) only
// override what they use; the main window implements all of them.
class DocumentHost {
public:
    // The layouts run by runLayout; none keeps every document as stored.
    explicit DocumentHost(DocumentLayout layout = nullptr)
        : m_layout(layout)
    {}
    virtual ~DocumentHost();

    // The view's drawing tool returns to the pointer.
    virtual void resetDrawingTool() {}
    // The object editor, when open, drops its selection and wants objects uncovered.
    virtual bool objectEditorOpen() const { return false; }
    virtual void dropEditorSelection() {}
    // The main window remembers the path as the previously shown document.
    virtual void rememberPreviousDocument(const QString& path) { (void)path; }
    virtual SeitRatioVorgabe seitRatioVorgabe() const;
    // The program-wide document font, in place while a file carries none.
    virtual QString currentFontName() const;
    virtual void setBusy(bool busy) { (void)busy; }
    virtual void clearTopicMark() {}
    virtual void resetZoom() {}
    virtual void renumber(Document& doc) { (void)doc; }
    // Runs the layout of the document's type; with createObjects it deletes and
    // rebuilds the type's generated objects.
    virtual void runLayout(Document& doc, bool createObjects);
    // The folder of the file becomes the current folder; start panel and menus update.
    virtual void takeFolder(const QString& filePath) { (void)filePath; }
    virtual void resetLastMousePosition() {}
    virtual void redraw() {}
    // The picture an empty Document shows.
    virtual QImage startPicture() const { return {}; }

private:
    DocumentLayout m_layout;
};

} // namespace lw
