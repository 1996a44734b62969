#pragma once

#include "mainwindow/coversheet.h"

#include <QWidget>

namespace lw {

// The cover sheet on screen: a child of the learning view that covers exactly the
// sheet's rectangle, so clicks beside it still reach the page.
class CoverSheetWidget : public QWidget {
    Q_OBJECT
public:
    explicit CoverSheetWidget(QWidget* learningView);

    const CoverSheet& sheet() const { return m_sheet; }

    // viewImage: the view image's rectangle in the learning view's coordinates.
    void ShowOver(const QRect& viewImage);
    void HideSheet();
    void Toggle(const QRect& viewImage);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint inParent(const QMouseEvent* event) const;
    void follow();

    CoverSheet m_sheet;
};

} // namespace lw
