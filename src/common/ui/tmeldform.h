#pragma once

#include "common/progress.h"

#include <QDialog>

class QLabel;

namespace lw {

// The progress window: stays on top, centred on the screen, while a long loop over many
// documents runs. It never takes input or the focus.
class TMeldForm : public QDialog, public ProgressReporter {
    Q_OBJECT
public:
    explicit TMeldForm(QWidget* parent = nullptr);

    // Shows the text ("|" starts a new line) at once, also while the caller's loop keeps
    // the event loop from running; called again it only changes the text.
    void ShowProgress(const QString& text);
    void HideProgress();

    void start(const QString& text, int count) override;
    void step(int n, const QString& text) override;
    void finished() override;

    // The lines shown now.
    QString shownText() const;
    // The count the loop announced at its start.
    int count() const { return m_count; }
    // The item the loop reported last (from 1); 0 before the first.
    int current() const { return m_current; }
    QLabel* infoLabel() const { return m_info; }

private:
    QLabel* m_info = nullptr;
    int m_count = 0;
    int m_current = 0;
};

} // namespace lw
