#pragma once

#include "common/ui/tnumeditz.h"
#include "mainwindow/thumbnails.h"

#include <optional>
#include <QDialog>

class QRadioButton;

namespace lw {

class TRadioGroup2;

// "Vorschaubilder generieren": the height of the pictures and what to make them of.
class ThumbnailDialog : public QDialog {
    Q_OBJECT
public:
    explicit ThumbnailDialog(QWidget* parent = nullptr);

    int thumbnailHeight() const;
    ThumbnailScope scope() const;
    TNumEditZ* heightBox() const { return m_height; }
    QRadioButton* scopeButton(ThumbnailScope scope) const;

private:
    TNumEditZ* m_height;
    TRadioGroup2* m_scopes;
};

struct ThumbnailChoice {
    int height;
    ThumbnailScope scope;
};

// Shows the dialog modally; nothing when it was cancelled.
std::optional<ThumbnailChoice> AskThumbnails(QWidget* parent);

} // namespace lw
