/*
 * Edits four page margins that are stored as fractions, showing them as percentages in a 2×2 grid
 * of edits. Edit loads the fields from the caller's RandTyp, multiplying by 100, runs the dialog,
 * and copies m_result back only when the dialog was accepted. The overridden accept checks the
 * percentages with RaenderFehler; on an error it shows the message and keeps the dialog open.
 * Otherwise it stores fractions in m_result and closes, so m_result is only meaningful after an
 * accept that passed the check.
 */
#include "editors/ui/traenderform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditq.h"
#include "editors/raender.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr int kFeldLaenge = 5;
constexpr double kProzent = 100.0;

} // namespace

TRaenderForm::TRaenderForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
{
    setObjectName(u"TRaenderForm"_s);
    setWindowTitle(u"Ränder"_s);
    auto* box = new QGroupBox(u" Ränder zur Einrückung "_s);
    auto* grid = new QGridLayout(box);
    // Each margin takes three grid columns (label, edit, "%"), so the second margin of a row
    // starts at grid column 3. The buddy lets the label's & shortcut focus the edit.
    const auto field = [&](const QString& caption, const QString& name, int row, int column) {
        auto* edit = new TNumEditQ;
        edit->setObjectName(name);
        edit->setMaxLength(kFeldLaenge);
        edit->SetNkst(1);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        grid->addWidget(label, row, column * 3);
        grid->addWidget(edit, row, column * 3 + 1);
        grid->addWidget(new QLabel(u"%"_s), row, column * 3 + 2);
        return edit;
    };
    m_links = field(u"&Links:"_s, u"LiRandEdit"_s, 0, 0);
    m_rechts = field(u"&Rechts:"_s, u"ReRandEdit"_s, 0, 1);
    m_oben = field(u"&Oben:"_s, u"ObRandEdit"_s, 1, 0);
    m_unten = field(u"&Unten:"_s, u"UnRandEdit"_s, 1, 1);
    auto* note = new QLabel(
        u"Die Prozentangaben beziehen sich auf die Gesamtbreite bzw. Gesamthöhe des Dokuments."_s);
    note->setWordWrap(true);
    // The note spans all six grid columns, below both pairs of margins.
    grid->addWidget(note, 2, 0, 1, 6);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    ApplyDialogLook(this);
}

bool TRaenderForm::Edit(RandTyp& margins)
{
    // A stored Links of 0.05 shows as 5.
    m_links->SetValue(margins.Links * kProzent);
    m_rechts->SetValue(margins.Rechts * kProzent);
    m_oben->SetValue(margins.Oben * kProzent);
    m_unten->SetValue(margins.Unten * kProzent);
    m_links->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    margins = m_result;
    return true;
}

void TRaenderForm::accept()
{
    // RandTyp is filled by position in the order Links, Oben, Rechts, Unten, which differs from
    // the order the fields were created in. At this point the values are still percentages, and
    // RaenderFehler checks them in that unit.
    const RandTyp percent{m_links->GetValue(), m_oben->GetValue(), m_rechts->GetValue(),
                          m_unten->GetValue()};
    const QString fehler = RaenderFehler(percent);
    if (!fehler.isEmpty()) {
        m_messages.error(fehler);
        // Returning without calling QDialog::accept keeps the dialog open so the values can be
        // corrected.
        return;
    }
    // Converts back to fractions, so 12.5 becomes 0.125.
    m_result = {percent.Links / kProzent, percent.Oben / kProzent, percent.Rechts / kProzent,
                percent.Unten / kProzent};
    QDialog::accept();
}

} // namespace lw
