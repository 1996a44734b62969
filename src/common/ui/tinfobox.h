#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

namespace lw {

// The about window of "Inf&o...": program title, version, and who makes the program.
class TInfoBox : public QDialog {
    Q_OBJECT
public:
    // programTitle is the main window's application title.
    explicit TInfoBox(const QString& programTitle, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* versionLabel() const { return m_version; }
    QTextEdit* textBlock() const { return m_text; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QTextEdit* m_text = nullptr;
};

} // namespace lw
