#pragma once

#include <QWidget>

namespace lw {

class Document;

// The picture area of the main window: shows the Document's base picture fitted into
// the area, and lays an overlay (the start panel) over all of it.
class PagePreview : public QWidget {
    Q_OBJECT
public:
    PagePreview(const Document& document, QWidget* parent = nullptr);
    void setOverlay(QWidget* overlay);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Document& m_document;
    QWidget* m_overlay = nullptr;
};

} // namespace lw
