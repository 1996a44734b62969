/*
 * Edits the page ratio on two tabs built alike by buildPage: one for the open Document's
 * arrangement, one for the defaults kept for new documents. load copies both ratios into their
 * pages and store writes both back, each page's choice becoming 0 to keep the base picture's ratio
 * or 1 for a fixed width to height; transform reports the document page's check box. The preset
 * buttons and typing a width or height only change the controls, never the settings.
 */
#include "tseitenverhaeltnisform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tnumeditz.h"
#include "common/ui/tradiogroup2.h"
#include "document/document.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Both the radio index and the stored ratio kind: store turns index 0 into 0 and any other into 1.
constexpr int kBeibehalten = 0;
constexpr int kFestlegen = 1;
// Upper limit of a width or height; five digits, matching the fields' maximum length.
constexpr int kGroesstesMass = 99999;

// "optimiert für Bildschirm (10:7)" and "optimiert für Arbeitsblatt (10:12)".
void ShowPreset(const TSeitenverhaeltnisForm::RatioPage& page, int hoehe)
{
    page.breite->SetValue(10);
    page.hoehe->SetValue(hoehe);
    page.art->SetItemIndex(kFestlegen);
}

// Shows a ratio on a page; a number of 0 or less, which only a damaged file holds,
// shows as the screen ratio.
void ShowRatio(const TSeitenverhaeltnisForm::RatioPage& page, int art, int breite, int hoehe)
{
    if (breite <= 0 || hoehe <= 0) {
        ShowPreset(page, 7);
        return;
    }
    // Any kind other than 0 shows as a fixed ratio, so store later writes it back as 1; e.g. a
    // stored 3 becomes 1.
    page.art->SetItemIndex(art == kBeibehalten ? kBeibehalten : kFestlegen);
    page.breite->SetValue(breite);
    page.hoehe->SetValue(hoehe);
}

// A typed number counts within its limits even before leaving the field put it there.
int Mass(TNumEditZ* edit)
{
    edit->SetValue(edit->GetValue());
    return edit->GetValue();
}

} // namespace

TSeitenverhaeltnisForm::TSeitenverhaeltnisForm(DokSeitRatioEinstellungen& settings, Document& doc,
                                               QWidget* parent)
    : CanvasDialog(doc, parent)
    , m_settings(settings)
    , m_tabs(new QTabWidget)
    , m_ok(new TBitBtn2(u"OK"_s))
    , m_cancel(new TBitBtn2(u"Abbrechen"_s))
{
    setObjectName(u"TSeitenverhaeltnisForm"_s);
    setWindowTitle(u"Seitenverhältnis des Dokuments"_s);

    auto* objAnpassen =
        new QCheckBox(u" &Position von Beschriftungen, Bildern, Infopunkten transformieren "_s);
    objAnpassen->setObjectName(u"ObjAnpassenCheck"_s);
    // Starts checked once; load never sets it, so its state carries over from one showing of the
    // dialog to the next.
    objAnpassen->setChecked(true);
    m_dokument = buildPage(u"Dok"_s, objAnpassen);
    m_dokument.page->setObjectName(u"TabDok"_s);

    auto* vollflaeche = new QCheckBox(
        u" Bei &Zeichenblattfunktion \"Neues Blatt\" immer an Fenstergröße anpassen"_s);
    vollflaeche->setObjectName(u"VoreinstSeitRatioNeuesBlattVollflaeche"_s);
    m_voreinstellung = buildPage(u"Voreinst"_s, vollflaeche);
    m_voreinstellung.page->setObjectName(u"TabVoreinst"_s);

    m_tabs->addTab(m_dokument.page, u" &Aktuelles Dokument "_s);
    m_tabs->addTab(m_voreinstellung.page, u" &Voreinstellung für neue Dokumente "_s);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    layout->addWidget(OkCancelButtons(this, m_ok, m_cancel));
    ApplyDialogLook(this);
}

TSeitenverhaeltnisForm::RatioPage TSeitenverhaeltnisForm::buildPage(const QString& prefix,
                                                                    QCheckBox* check)
{
    RatioPage p;
    p.page = new QWidget;
    p.art = new TRadioGroup2(p.page);
    // The prefix keeps the two pages' object names apart, e.g. DokBreiteEdit and
    // VoreinstBreiteEdit.
    p.art->setObjectName(prefix + u"SeitBasisbild"_s);
    p.art->SetItems({u" Seitenverhältnis des &Basisbildes beibehalten "_s,
                     u" &Seitenverhältnis festlegen und Basisbild verzerrungsfrei einpassen "_s});
    p.art->setFlat(true);
    p.art->SetTopMargin(4);
    p.art->Button(kBeibehalten)->setObjectName(prefix + u"SeitBasisbild0"_s);
    p.art->Button(kFestlegen)->setObjectName(prefix + u"SeitBasisbild1"_s);

    auto* eingabe = new QGroupBox(u"Freie Eingabe:"_s, p.page);
    auto* grid = new QGridLayout(eingabe);
    const auto number = [&](const QString& caption, const QString& name, int row) {
        auto* edit = new TNumEditZ;
        edit->setObjectName(prefix + name);
        // Range 1 to kGroesstesMass; Mass brings a typed value within it when store reads the
        // field.
        edit->SetMinValue(1);
        edit->SetMaxValue(kGroesstesMass);
        edit->setMaxLength(5);
        edit->setAlignment(Qt::AlignRight);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        // Typing a number of its own means a fixed ratio.
        connect(edit, &QLineEdit::textEdited, this,
                [art = p.art] { art->SetItemIndex(kFestlegen); });
        return edit;
    };
    p.breite = number(u"&Breite:"_s, u"BreiteEdit"_s, 0);
    p.hoehe = number(u"&Höhe:"_s, u"HoeheEdit"_s, 1);

    p.bildschirm = CommandButton(u"optimiert für Bildschirm (10:7)"_s, prefix + u"BildschirmBtn"_s);
    p.arbeitsblatt =
        CommandButton(u"optimiert für Arbeitsblatt (10:12)"_s, prefix + u"ArbeitsblattBtn"_s);
    const struct {
        TBitBtn2* button;
        int hoehe;
    } presets[] = {{p.bildschirm, 7}, {p.arbeitsblatt, 12}};
    for (const auto& preset : presets) {
        // p is captured by value: it is a local that buildPage returns, and the copy holds the
        // same control pointers.
        connect(preset.button, &QAbstractButton::clicked, this,
                [p, hoehe = preset.hoehe] { ShowPreset(p, hoehe); });
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(p.bildschirm);
    buttons->addWidget(p.arbeitsblatt);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(eingabe);
    row->addLayout(buttons);
    row->addStretch(1);

    p.check = check;
    auto* column = new QVBoxLayout(p.page);
    column->addWidget(p.art);
    column->addLayout(row);
    column->addWidget(check);
    column->addStretch(1);
    return p;
}

void TSeitenverhaeltnisForm::load()
{
    // The defaults come from m_settings and the document page from m_doc's header; both pages are
    // refilled at every call.
    ShowRatio(m_voreinstellung, m_settings.DokSeitRatioArt, m_settings.DokSeitRatioBreite,
              m_settings.DokSeitRatioHoehe);
    m_voreinstellung.check->setChecked(m_settings.DokSeitRatioNeuesBlattVollflaeche);
    const AnordnungTyp& a = m_doc.Header.Anordnung;
    ShowRatio(m_dokument, a.SeitRatioArt, a.SeitRatioBreite, a.SeitRatioHoehe);
}

void TSeitenverhaeltnisForm::store()
{
    m_settings.DokSeitRatioArt = m_voreinstellung.art->ItemIndex() == kBeibehalten ? 0 : 1;
    m_settings.DokSeitRatioBreite = Mass(m_voreinstellung.breite);
    m_settings.DokSeitRatioHoehe = Mass(m_voreinstellung.hoehe);
    m_settings.DokSeitRatioNeuesBlattVollflaeche = m_voreinstellung.check->isChecked();
    AnordnungTyp& a = m_doc.Header.Anordnung;
    a.SeitRatioArt = m_dokument.art->ItemIndex() == kBeibehalten ? 0 : 1;
    a.SeitRatioBreite = Mass(m_dokument.breite);
    a.SeitRatioHoehe = Mass(m_dokument.hoehe);
}

bool TSeitenverhaeltnisForm::transform() const
{
    // Only the document page's check counts here; the defaults page's check is stored in the
    // settings instead.
    return m_dokument.check->isChecked();
}

void TSeitenverhaeltnisForm::showEvent(QShowEvent* event)
{
    // Every showing starts on the document tab with focus on OK, so Enter takes the shown values.
    m_tabs->setCurrentWidget(m_dokument.page);
    m_ok->setFocus();
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
