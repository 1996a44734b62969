#pragma once

#include "worksheet/sheetcontext.h"
#include "worksheet/worksheetoptions.h"
#include "worksheet/worksheetpage.h"

#include <functional>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace lw {

class Document;
class Messages;
class TBitBtn2;
class TNumEditQ;
class TNumEditZ;
class TRadioGroup2;
class WorksheetPreview;

// The worksheet dialog "Arbeitsblatt": the page's preview on the left, the options on
// the right. Lives as long as the program, so its options carry over from one use and
// one document to the next, unless a document brings an options string of its own.
class TArbeitsblattForm : public QDialog {
    Q_OBJECT
public:
    TArbeitsblattForm(Messages& messages, QWidget* parent = nullptr);

    // Shows the dialog modally for doc and writes the task text and the options string
    // back into it when it closes. extras gives the learning-view picture and the like.
    void ShowFor(Document& doc, const WorksheetExtras& extras);

    // Takes the document's options and task, as opening does, without showing.
    void Activate(Document& doc, const WorksheetExtras& extras);
    // Writes the task and the options string into the document, as closing does.
    void StoreIntoDocument();

    // Rebuilds the page from the controls and shows its preview.
    void Rebuild();
    const WorksheetPage& page() const { return m_page; }
    // The options as the controls show them now.
    WorksheetOptions options() const;

    // What "Drucken..." does; set by the print dialog's owner.
    std::function<void(TArbeitsblattForm&)> onPrint;
    // Tests answer the export dialog; empty: cancelled.
    using PathAsker = std::function<QString(QWidget* parent)>;
    void setExportPathAsker(PathAsker asker) { m_askExportPath = std::move(asker); }
    Document* document() const { return m_doc; }
    const WorksheetExtras& extras() const { return m_extras; }

    void ResetBtnClick();
    void TitelCheckClick();
    void SaveAsPdfClick();
    void SaveBtnClick();
    void InClipBtnClick();

private:
    void build();
    QWidget* buildOptions();
    QWidget* buildTyp0Pan();
    QWidget* buildTyp1Pan();
    QWidget* buildTyp2Pan();
    void showPanels();
    void applyOptions(const WorksheetOptions& o);
    void connectRebuild();
    void stepNumber(TNumEditQ* edit, double step);
    void stepWhole(TNumEditZ* edit, int step);

    Messages& m_messages;
    PathAsker m_askExportPath;
    Document* m_doc = nullptr;
    WorksheetExtras m_extras;
    WorksheetPage m_page;
    bool m_freshFit = false;
    bool m_applying = false;

    WorksheetPreview* m_preview = nullptr;
    TRadioGroup2* m_modeRadio = nullptr;
    TRadioGroup2* m_orientRadio = nullptr;
    QCheckBox* m_name = nullptr;
    QCheckBox* m_klasse = nullptr;
    QCheckBox* m_datum = nullptr;
    QCheckBox* m_fach = nullptr;
    QCheckBox* m_blattNr = nullptr;
    QLineEdit* m_titelEdit = nullptr;
    QCheckBox* m_titelCheck = nullptr;
    QPlainTextEdit* m_aufgMemo = nullptr;
    QCheckBox* m_textvorgabe = nullptr;
    QCheckBox* m_erstBuchstabe = nullptr;
    QWidget* m_kaestchenPan = nullptr;
    QComboBox* m_kaestchen = nullptr;
    QWidget* m_typ0Pan = nullptr;
    QWidget* m_typ1Pan = nullptr;
    QWidget* m_typ2Pan = nullptr;
    TNumEditZ* m_abFrage = nullptr;
    QCheckBox* m_basisbild0 = nullptr;
    QCheckBox* m_zeichnungen = nullptr;
    QCheckBox* m_raender = nullptr;
    TNumEditZ* m_maxFontSize = nullptr;
    QCheckBox* m_basisbild = nullptr;
    QCheckBox* m_objekte = nullptr;
    TNumEditQ* m_bildX = nullptr;
    TNumEditQ* m_bildY = nullptr;
    TNumEditQ* m_bildGroesse = nullptr;
    QCheckBox* m_vollbreite = nullptr;
    QComboBox* m_spalten = nullptr;
    TBitBtn2* m_closeBtn = nullptr;
};

} // namespace lw
