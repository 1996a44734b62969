#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace lw {

// Asks for a comment that is added to the end of the exercise protocol.
class TProtKomForm : public QDialog {
    Q_OBJECT
public:
    explicit TProtKomForm(QWidget* parent = nullptr);

    QPlainTextEdit* memo() const { return m_memo; }
    // The memo's lines joined by CR LF.
    QString comment() const;

private:
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace lw
