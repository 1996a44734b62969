#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace lw {

class ExchangeSession;
class TBitBtn2;

// "Zugang zur Tauschbörse einrichten": name, e-mail, access code and optional password.
class TTauschboerseZugangForm : public QDialog {
    Q_OBJECT
public:
    explicit TTauschboerseZugangForm(ExchangeSession& session, QWidget* parent = nullptr);

    // Fills the fields from the settings and shows the dialog.
    int Zeige();
    void accept() override;

private:
    ExchangeSession& m_session;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_kennwort = nullptr;
    QCheckBox* m_anzeigen = nullptr;
    QCheckBox* m_agb = nullptr;
    QLabel* m_agbLink = nullptr;
    TBitBtn2* m_ok = nullptr;
};

} // namespace lw
