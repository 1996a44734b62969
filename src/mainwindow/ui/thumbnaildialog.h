#pragma once

#include "mainwindow/thumbnails.h"

#include <optional>
#include <QDialog>

class QRadioButton;
class QSpinBox;

namespace lw {

// "Vorschaubilder generieren": the height of the pictures and what to make them of.
class ThumbnailDialog : public QDialog {
    Q_OBJECT
public:
    explicit ThumbnailDialog(QWidget* parent = nullptr);

    int thumbnailHeight() const;
    ThumbnailScope scope() const;
    QSpinBox* heightBox() const { return m_height; }
    QRadioButton* scopeButton(ThumbnailScope scope) const;

private:
    QSpinBox* m_height;
    QRadioButton* m_scopes[3];
};

struct ThumbnailChoice {
    int height;
    ThumbnailScope scope;
};

// Shows the dialog modally; nothing when it was cancelled.
std::optional<ThumbnailChoice> AskThumbnails(QWidget* parent);

} // namespace lw
