#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace lw {

class ExchangeSession;

// "Neue Kategorie erstellen": a name and the parent category.
class TTauschboerseNeueKategForm : public QDialog {
    Q_OBJECT
public:
    explicit TTauschboerseNeueKategForm(ExchangeSession& session, QWidget* parent = nullptr);

    // Empties the name, fills the parent list and shows the dialog.
    int Zeige();
    void accept() override;

private:
    ExchangeSession& m_session;
    QLineEdit* m_name = nullptr;
    QComboBox* m_ober = nullptr;
};

} // namespace lw
