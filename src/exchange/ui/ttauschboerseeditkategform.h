#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace lw {

class ExchangeSession;
class TBitBtn2;

// "Kategorie bearbeiten": rename, move or delete one category.
class TTauschboerseEditKategForm : public QDialog {
    Q_OBJECT
public:
    enum class Aktion { Umbenennen, Verschieben, Loeschen };

    explicit TTauschboerseEditKategForm(ExchangeSession& session, QWidget* parent = nullptr);

    // Shows the dialog for the category at this node of the session's tree.
    int Zeige(int node);
    void setAktion(Aktion aktion);
    void accept() override;

private:
    bool umbenennen();
    bool verschieben();
    bool loeschen();

    ExchangeSession& m_session;
    int m_node = -1;
    int m_id = -1;
    QString m_caption;
    QGroupBox* m_group = nullptr;
    QRadioButton* m_umbenennen = nullptr;
    QRadioButton* m_verschieben = nullptr;
    QRadioButton* m_loeschen = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_ober = nullptr;
    TBitBtn2* m_ok = nullptr;
};

} // namespace lw
