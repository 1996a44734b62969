/*
 * Builds the dialog that sets which words of a text become gaps, and turns its controls into
 * AutoLueckeOptions. The start and period lists and the two letter-count lists hold the numbers 1
 * to 20. options() reads each of them as index + 1. Three radio buttons choose the whole word, the
 * first letters or the last letters. Choosing a letter count also checks its radio button. Each
 * time the dialog is shown, the start word goes back to "1."; every other choice is kept between
 * showings.
 */
#include "editors/ui/tautolueckeform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The largest number in each choice list; options() depends on item k sitting at index k − 1.
constexpr int kGroessteWahl = 20;

// Fills the pattern with 1 to 20, e.g. "%1." gives "1.", "2.", … "20.".
QStringList Numbers(const QString& pattern)
{
    QStringList items;
    for (int i = 1; i <= kGroessteWahl; ++i)
        items << pattern.arg(i);
    return items;
}

} // namespace

TAutoLueckeForm::TAutoLueckeForm(QWidget* parent)
    : QDialog(parent)
    , m_fields(BuildGeneratorFields(this))
{
    setObjectName(u"TAutoLueckeForm"_s);
    setWindowTitle(u"Lücken automatisch setzen"_s);

    m_abWort = ChoiceList(Numbers(u"%1."_s), u"1."_s, u"AbWortCombo"_s);
    QStringList perioden = Numbers(u"jedes %1."_s);
    // The first item reads just "jedes" (every word) rather than "jedes 1.", but it still sits at
    // index 0 and so still means a period of 1.
    perioden[0] = u"jedes"_s;
    m_periode = ChoiceList(perioden, u"jedes 3."_s, u"PeriodeWortCombo"_s);
    auto* woerter = new QGroupBox(u" Wörter als Lücke definieren "_s);
    auto* satz = new QHBoxLayout(woerter);
    satz->addWidget(new QLabel(u"Ab"_s));
    satz->addWidget(m_abWort);
    satz->addWidget(new QLabel(u"Wort"_s));
    satz->addWidget(m_periode);
    satz->addWidget(new QLabel(u"weitere Wort bzw. Wortteil als Lücke definieren"_s));

    m_ersteBuchst = ChoiceList(Numbers(u"%1"_s), u"3"_s, u"ErsteBuchstCombo"_s);
    m_letzteBuchst = ChoiceList(Numbers(u"%1"_s), u"3"_s, u"LetzteBuchstCombo"_s);
    auto* teil = new QGroupBox(u" Wortteil als Lücke "_s);
    teil->setObjectName(u"WortteilRadio"_s);
    auto* teilGrid = new QGridLayout(teil);
    auto* group = new QButtonGroup(teil);
    const QString captions[] = {u" gesamtes Wort "_s, u" nur erste"_s, u" nur letzte"_s};
    // The whole-word choice has no letter count, so its null entry makes the loop skip the count
    // list and its label for row 0.
    QComboBox* counts[] = {nullptr, m_ersteBuchst, m_letzteBuchst};
    for (int i = 0; i < 3; ++i) {
        m_wortteil[i] = new QRadioButton(captions[i]);
        m_wortteil[i]->setObjectName(u"WortteilRadio%1"_s.arg(i));
        // The button ID equals the row index, so IDs 0, 1 and 2 line up with m_wortteil.
        group->addButton(m_wortteil[i], i);
        teilGrid->addWidget(m_wortteil[i], i, 0);
        if (!counts[i])
            continue;
        teilGrid->addWidget(counts[i], i, 1);
        teilGrid->addWidget(new QLabel(u"Buchstaben"_s), i, 2);
        // Choosing a letter count means that item.
        connect(counts[i], &QComboBox::activated, this,
                [button = m_wortteil[i]] { button->setChecked(true); });
    }
    // Whole word is the starting choice.
    m_wortteil[0]->setChecked(true);
    teilGrid->setColumnStretch(3, 1);

    auto* satzzeichen = new QHBoxLayout;
    satzzeichen->addWidget(m_fields.satzzeichen, 1);
    satzzeichen->addWidget(m_fields.satzzeichenEdit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fields.textbereich);
    layout->addWidget(woerter);
    layout->addWidget(teil);
    layout->addLayout(satzzeichen);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    ApplyDialogLook(this);
}

AutoLueckeOptions TAutoLueckeForm::options() const
{
    AutoLueckeOptions o;
    // The index is read, not the text, e.g. "5." at index 4 gives start 5.
    o.start = m_abWort->currentIndex() + 1;
    o.period = m_periode->currentIndex() + 1;
    // The first letters are checked first, then the last letters; if neither is checked, the whole
    // word is used.
    o.teil = m_wortteil[1]->isChecked()   ? Wortteil::ErsteBuchstaben
             : m_wortteil[2]->isChecked() ? Wortteil::LetzteBuchstaben
                                          : Wortteil::GanzesWort;
    // Both letter counts are stored whichever part is chosen; only the one that matches teil
    // applies.
    o.ersteBuchstaben = m_ersteBuchst->currentIndex() + 1;
    o.letzteBuchstaben = m_letzteBuchst->currentIndex() + 1;
    o.satzzeichen = m_fields.punctuation();
    return o;
}

void TAutoLueckeForm::showEvent(QShowEvent* event)
{
    // Only the start word goes back to "1." at each showing; the period, the word part and the
    // counts keep their last values.
    m_abWort->setCurrentIndex(0);
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
