#pragma once

#include <QDialog>

class QLineEdit;

namespace lw {

// "Dokument per E-Mail versenden": shows the file that goes to the mail program as the
// attachment; OK hands it over, Abbrechen ends the command.
class TMailForm : public QDialog {
    Q_OBJECT
public:
    explicit TMailForm(QWidget* parent = nullptr);

    // Shows the dialog for the file; true on OK.
    bool Confirm(const QString& path);
    QLineEdit* fileField() const { return m_file; }

private:
    QLineEdit* m_file;
};

} // namespace lw
