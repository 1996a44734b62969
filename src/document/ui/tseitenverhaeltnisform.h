#pragma once

#include "common/ui/tbitbtn2.h"
#include "pictures/ui/canvasdialog.h"

class QCheckBox;
class QTabWidget;

namespace lw {

class TNumEditZ;
class TRadioGroup2;
struct DokSeitRatioEinstellungen;

// "Seitenverhältnis des Dokuments": the page ratio of the open Document and the one new
// documents begin with. OK stores both pages, whichever is in front; "Abbrechen" changes
// neither. The transform box of the document page keeps its state between uses, all
// other controls are filled anew at each opening.
class TSeitenverhaeltnisForm : public CanvasDialog {
    Q_OBJECT
public:
    // The controls of one page; the settings page's box is the blackboard's "Neues Blatt".
    struct RatioPage {
        QWidget* page = nullptr;
        TRadioGroup2* art = nullptr; // 0 keep the base picture's ratio, 1 fixed ratio
        TNumEditZ* breite = nullptr;
        TNumEditZ* hoehe = nullptr;
        TBitBtn2* bildschirm = nullptr;   // 10:7
        TBitBtn2* arbeitsblatt = nullptr; // 10:12
        QCheckBox* check = nullptr;
    };

    TSeitenverhaeltnisForm(DokSeitRatioEinstellungen& settings, Document& doc, QWidget* parent = nullptr);

    // "&Seitenverhältnis...": shows the dialog with the document page in front; after OK
    // the page is worked out anew, moving the objects along when the transform box is
    // ticked. True after OK.
    bool Seitenverhaeltnis() { return EditAndLayout(); }

    // Fills both pages from the settings and the Document.
    void load() override;
    // What OK stores on both pages.
    void store() override;
    bool transform() const override;

    const RatioPage& dokument() const { return m_dokument; }
    const RatioPage& voreinstellung() const { return m_voreinstellung; }
    QTabWidget* tabs() const { return m_tabs; }
    TBitBtn2* okButton() const { return m_ok; }
    TBitBtn2* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    RatioPage buildPage(const QString& prefix, QCheckBox* check);

    DokSeitRatioEinstellungen& m_settings;
    QTabWidget* m_tabs;
    RatioPage m_dokument;
    RatioPage m_voreinstellung;
    TBitBtn2* m_ok;
    TBitBtn2* m_cancel;
};

} // namespace lw
