#pragma once

#include "exchange/documentdetails.h"
#include "exchange/exchangeclient.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;

namespace lw {

class ExchangeSession;
class TBitBtn2;

// "Dokument zur Internet-Tauschbörse hochladen", and in edit mode "Angaben zum Dokument
// ändern": title, author, category, class levels, school types, description.
class TTauschboerseHochladenForm : public QDialog {
    Q_OBJECT
public:
    explicit TTauschboerseHochladenForm(ExchangeSession& session, QWidget* parent = nullptr);

    std::function<void()> newCategory;

    // New document: empty fields, the preview made from the open document.
    std::optional<TBDokAngaben> ZeigeNeu(const QString& titel, const QImage& vorschau);
    // Edit mode: the fields of a document on the exchange.
    std::optional<TBDokAngaben> ZeigeAendern(const TBDokDetails& details, const QImage& vorschau);
    bool editMode() const { return m_edit; }
    void accept() override;

private:
    void prepare(bool edit, const QImage& vorschau);
    void treeLoaded();
    void updateOk();

    ExchangeSession& m_session;
    bool m_edit = false;
    int m_kategWahl = -1; // the category id to select after the tree is (re)loaded
    QLineEdit* m_titel = nullptr;
    QLineEdit* m_autor = nullptr;
    QTreeWidget* m_baum = nullptr;
    QListWidget* m_klassen = nullptr;
    QListWidget* m_schularten = nullptr;
    QPlainTextEdit* m_beschreibung = nullptr;
    QLabel* m_vorschau = nullptr;
    QLabel* m_agbLink = nullptr;
    std::array<QCheckBox*, 3> m_zusagen{};
    TBitBtn2* m_ok = nullptr;
    TBDokAngaben m_angaben;
};

} // namespace lw
