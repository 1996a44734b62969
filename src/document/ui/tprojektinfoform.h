#pragma once

#include "common/ui/tbitbtn2.h"
#include "document/documentproperties.h"

#include <functional>
#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace lw {

class Messages;
class ProgressReporter;
class TBilderPasswortForm;
class TNumEditQ;
class TSeitenverhaeltnisForm;

// "Dokumenteigenschaften": the open Document's descriptive fields, the numbering of its
// query fields, the target size in exercises, the picture password and the worksheet's
// logo and footer. The dialog works on its own copy and writes it back only on OK; the
// password, page-ratio and folder commands act at once.
class TProjektInfoForm : public QDialog {
    Q_OBJECT
public:
    TProjektInfoForm(PropertiesHost& state, Messages& messages, TBilderPasswortForm& passwords,
                     TSeitenverhaeltnisForm& ratio, ProgressReporter& progress,
                     QWidget* parent = nullptr);

    // "Dokument&eigenschaften...": shows the dialog filled from the Document; true
    // after OK.
    bool Dokumenteigenschaften();
    // The window refreshes its caption and title line (titleChanged) or, when covered
    // fields show anew, also redraws the page (pageChanged).
    std::function<void()> titleChanged;
    std::function<void()> pageChanged;

    void load();
    // What the controls hold, as OK takes it over.
    DocumentProperties properties() const;
    QString pendingPassword() const { return m_pending; }
    // The picture the logo preview stands for, exactly as it came.
    QImage logo() const { return m_logo; }

    // The commands of the dialog's buttons.
    void DokAnTitelBtnClick();
    void PWAendernBtnClick();
    void LogoAusDateiClick();
    void LogoAusZwischenablageClick();
    void LogoKopierenClick();
    void LogoLoeschenClick();
    void DokOrdnerUbernahmeBtnClick();

    QTabWidget* tabs() const { return m_tabs; }
    QLabel* dateiLabel() const { return m_datei; }
    QLabel* ordnerLabel() const { return m_ordner; }
    QLabel* groesseLabel() const { return m_groesse; }
    QLabel* datumLabel() const { return m_datum; }
    QLabel* dokTypLab() const { return m_dokTyp; }
    QLineEdit* titelEdit() const { return m_titel; }
    QLineEdit* autorEdit() const { return m_autor; }
    QPlainTextEdit* bemerkungMemo() const { return m_bemerkung; }
    QComboBox* numArtBox() const { return m_numArt; }
    QComboBox* geordnetArtBox() const { return m_geordnetArt; }
    QComboBox* zielpunktgroesseCombo() const { return m_zielpunkt; }
    QLabel* pwbildlab() const { return m_pwLab; }
    QLabel* logoBild() const { return m_logoBild; }
    TNumEditQ* logoGroesseEdit() const { return m_logoGroesse; }
    QComboBox* logoAusrichtBox() const { return m_logoAusricht; }
    QLineEdit* fusszeileEdit() const { return m_fusszeile; }
    QComboBox* fusszeileAusrichtBox() const { return m_fusszeileAusricht; }
    TBitBtn2* okButton() const { return m_ok; }
    TBitBtn2* cancelButton() const { return m_cancel; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFileBlock();
    QWidget* buildAllgemein();
    QWidget* buildArbeitsblatt();
    void showPasswordState();
    void showLogo();

    PropertiesHost& m_state;
    Messages& m_messages;
    TBilderPasswortForm& m_passwords;
    TSeitenverhaeltnisForm& m_ratio;
    ProgressReporter& m_progress;
    DocumentProperties m_opened;
    QString m_pending;
    QImage m_logo;

    QTabWidget* m_tabs = nullptr;
    QLabel* m_datei = nullptr;
    QLabel* m_ordner = nullptr;
    QLabel* m_groesse = nullptr;
    QLabel* m_datum = nullptr;
    QLabel* m_dokTyp = nullptr;
    QLineEdit* m_titel = nullptr;
    QLineEdit* m_autor = nullptr;
    QPlainTextEdit* m_bemerkung = nullptr;
    QComboBox* m_numArt = nullptr;
    QComboBox* m_geordnetArt = nullptr;
    QComboBox* m_zielpunkt = nullptr;
    QLabel* m_pwLab = nullptr;
    QLabel* m_logoBild = nullptr;
    TNumEditQ* m_logoGroesse = nullptr;
    QComboBox* m_logoAusricht = nullptr;
    QLineEdit* m_fusszeile = nullptr;
    QComboBox* m_fusszeileAusricht = nullptr;
    TBitBtn2* m_ok = nullptr;
    TBitBtn2* m_cancel = nullptr;
};

} // namespace lw
