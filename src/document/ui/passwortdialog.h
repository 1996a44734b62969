#pragma once

#include "common/ui/tbitbtn2.h"

#include <optional>
#include <QDialog>

class QLabel;
class QLineEdit;

namespace lw {

// The look both password dialogs share: the caption "Bitte Passwort eingeben", a group
// with the dialog's text and the masked field "&Passwort:", then "OK" and "Abbrechen".
// It only collects an entry; whoever asked compares it. The field starts empty and
// focused at every showing, so no entry of an earlier use is ever offered again.
class PasswortDialog : public QDialog {
    Q_OBJECT
public:
    QString password() const;

    QLabel* infolab() const { return m_info; }
    QLineEdit* passwortEdit() const { return m_edit; }
    TBitBtn2* okButton() const { return m_ok; }
    TBitBtn2* cancelButton() const { return m_cancel; }

protected:
    PasswortDialog(const QString& objectName, const QString& text, QWidget* parent);

    // Shows the dialog modally: the entry after "OK", nullopt after "Abbrechen".
    std::optional<QString> AskEntry();
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_info;
    QLineEdit* m_edit;
    TBitBtn2* m_ok;
    TBitBtn2* m_cancel;
};

} // namespace lw
