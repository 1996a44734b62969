/*
 * Asks for the sliding puzzle's size and which tiles may be clicked. Ask() runs the dialog
 * modally, and choice() then turns the two group indices into a PuzzleChoice.
 */
#include "tspuzzleoptform.h"

#include "choicegroup.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exercise/exerciseoptiontexts.h"
#include "exercise/puzzlegeometry.h"
#include "exercise/puzzletexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lw {

TSPuzzleOptForm::TSPuzzleOptForm(QWidget* parent)
    : QDialog(parent)
    , m_teile(new ChoiceGroup(QStringLiteral("PuzzleTeileGroup"), texts::kPuzzleTeileGruppe,
                              texts::kPuzzleTeile))
    , m_anklick(new ChoiceGroup(QStringLiteral("AnklickbarkeitGroup"), texts::kAnklickbarkeitGruppe,
                                {texts::kNurNachbarteile, texts::kJedesTeil}))
    , m_start(new TBitBtn2(texts::kSchiebepuzzleStarten))
    , m_cancel(new TBitBtn2(texts::kAbbrechenBtn))
{
    setObjectName(QStringLiteral("TSPuzzleOptForm"));
    setWindowTitle(texts::kSPuzzleOptTitel);
    setModal(true);
    // Both groups start on their first item.
    m_teile->setValue(0);
    m_anklick->setValue(0);

    auto* groups = new QHBoxLayout;
    groups->addWidget(m_teile);
    groups->addWidget(m_anklick);
    auto* layout = new QVBoxLayout(this);
    // The fixed size constraint keeps the window at exactly the size its layout needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(groups);
    layout->addWidget(OkCancelButtons(this, m_start, m_cancel));
    ApplyDialogLook(this);
}

bool TSPuzzleOptForm::Ask()
{
    return exec() == QDialog::Accepted;
}

PuzzleChoice TSPuzzleOptForm::choice() const
{
    PuzzleChoice c;
    // The item index is added to kPuzzleMinTeile, so item 0 is the smallest puzzle. A negative
    // index counts as 0.
    c.teile = kPuzzleMinTeile + std::max(0, m_teile->value());
    // Any index other than 1, including no selection, means only neighbouring tiles can be
    // clicked.
    c.nurNachbarn = m_anklick->value() != 1;
    return c;
}

void TSPuzzleOptForm::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
