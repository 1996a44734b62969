#pragma once

#include <functional>
#include <QDialog>

namespace lw {

class Document;

// A dialog whose OK changes how the base picture sits in its page. It is filled anew
// from the Document at each opening; OK stores its controls and works the page out anew
// (LayoutCanvas), moving the objects along when transform() says so.
class CanvasDialog : public QDialog {
    Q_OBJECT
public:
    // The window redraws the page and its caption.
    std::function<void()> pageChanged;

    virtual void load() = 0;
    virtual void store() = 0;
    virtual bool transform() const = 0;

protected:
    CanvasDialog(Document& doc, QWidget* parent);

    // Shows the dialog modally; true after OK, when the page was worked out anew.
    bool EditAndLayout();

    Document& m_doc;
};

} // namespace lw
