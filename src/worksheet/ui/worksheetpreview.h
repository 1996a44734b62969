#pragma once

#include <QImage>
#include <QScrollArea>

namespace lw {

// The page panel: the recording's preview on white, kept at the page's proportions
// (1600 : 2600 upright) inside its scroll box.
class WorksheetPagePanel : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetPagePanel(QWidget* parent = nullptr);
    void setPage(const QImage& preview);
    const QImage& page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_page;
    // The page at the size it is shown, made again when that size changes.
    QImage m_shown;
};

// The scroll box of the preview: sizes and centres the panel, scrolls on dragging with
// the left button and on the mouse wheel.
class WorksheetPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit WorksheetPreview(QWidget* parent = nullptr);

    // Shows a new preview and lays the panel out for the page's orientation.
    void showPage(const QImage& preview, bool landscape);
    WorksheetPagePanel* panel() const { return m_panel; }

    // The panel's size for a scroll box of this size: the width fills the box and the
    // height follows the page, unless that is too high, when the height fills it.
    static QSize PanelSize(QSize box, bool landscape);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();

    // The scrolled widget: the page and the gap below it, so the scroll range is the
    // page's height plus the gap without fighting the scroll area over it.
    QWidget* m_host;
    WorksheetPagePanel* m_panel;
    bool m_landscape = false;
    bool m_dragging = false;
    int m_dragStartY = 0;
    int m_dragStartScroll = 0;
};

} // namespace lw
