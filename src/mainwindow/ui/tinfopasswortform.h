#pragma once

#include <optional>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lw {

// Asks for the password of a guarded info point or link. It only collects the entry;
// the caller compares it with the point's password, and a right entry is not kept.
class TInfoPasswortForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoPasswortForm(QWidget* parent = nullptr);

    QString password() const;
    // Shows the dialog modally: the entry after "OK", nullopt after "Abbrechen".
    std::optional<QString> Ask();

    QLabel* infolab() const { return m_info; }
    QLineEdit* passwortEdit() const { return m_edit; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_info;
    QLineEdit* m_edit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace lw
