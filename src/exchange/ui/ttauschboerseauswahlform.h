#pragma once

#include "exchange/documentdetails.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QStackedLayout;
class QTreeWidget;
class QWidget;

namespace lw {

class ExchangeSession;
class TBitBtn2;

// "Internet-Tauschbörse für Lernwerk-Dokumente": the category tree, the filters, the
// document list with details and preview, and the management row.
class TTauschboerseAuswahlForm : public QDialog {
    Q_OBJECT
public:
    explicit TTauschboerseAuswahlForm(ExchangeSession& session, QWidget* parent = nullptr);

    // The main window's save question before a download; false keeps the dialog open.
    std::function<bool()> confirmLeave;
    // Open the edit dialog for a document / the category dialogs; they come from the
    // owner, which holds every dialog.
    std::function<bool(const TBDokDetails&, const QImage&)> editDocument;
    std::function<void(int node)> editCategory;
    std::function<void()> newCategory;

    // Shows the dialog with the management row hidden.
    int Zeige();
    // The document chosen for download, after the dialog closed with OK.
    std::optional<TBDokDetails> chosen() const { return m_details; }

    // The commands, public so that tests can drive them as the buttons do.
    void KategorieGewaehlt();
    void DokumentGewaehlt();
    void OkBtnClick();
    void LoeschenBtnClick();
    void AendernBtnClick();
    void KategBearbeitenBtnClick();
    void VerwaltenBtnClick();

private:
    void treeWaits();
    void treeLoaded();
    void clearDetails();
    int chosenNode() const;

    ExchangeSession& m_session;
    QTreeWidget* m_baum = nullptr;
    QLabel* m_baumLaedt = nullptr;
    QStackedLayout* m_baumStack = nullptr;
    QStackedLayout* m_vorschauStack = nullptr;
    QComboBox* m_klasse = nullptr;
    QComboBox* m_schulart = nullptr;
    QLabel* m_listeLabel = nullptr;
    QListWidget* m_liste = nullptr;
    QPlainTextEdit* m_detail = nullptr;
    QLabel* m_vorschau = nullptr;
    QLabel* m_keinDokument = nullptr;
    QLabel* m_groesse = nullptr;
    QWidget* m_verwalten = nullptr;
    TBitBtn2* m_loeschen = nullptr;
    TBitBtn2* m_aendern = nullptr;
    TBitBtn2* m_kategBearbeiten = nullptr;
    std::optional<TBDokDetails> m_details;
    QImage m_vorschauBild;
    bool m_loading = false;
};

} // namespace lw
