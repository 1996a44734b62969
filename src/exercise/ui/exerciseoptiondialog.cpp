/*
 * A base dialog for the exercise option forms. A body layout that subclasses fill comes first,
 * then the show-before-each-exercise check box and the start and cancel buttons, all in one
 * vertical layout of fixed size. Ask sets the check box from the caller before a modal exec and
 * reads it back afterwards.
 */
#include "exerciseoptiondialog.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exercise/exerciseoptiontexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace lw {

ExerciseOptionDialog::ExerciseOptionDialog(const QString& objectName, const QString& title,
                                           QWidget* parent)
    : QDialog(parent)
    , m_body(new QVBoxLayout)
    , m_layout(new QVBoxLayout(this))
    , m_show(new QCheckBox(texts::kDialogVorJederUebung))
    , m_start(new TBitBtn2(texts::kUebungStarten))
    , m_cancel(new TBitBtn2(texts::kAbbrechenBtn))
{
    // m_body has no parent until addLayout below hands it to m_layout.
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(true);

    m_show->setObjectName(QStringLiteral("DialogAnzeigenCheck"));
    // Checked by default; Ask overwrites it from the caller's value before showing.
    m_show->setChecked(true);
    QDialogButtonBox* buttons = OkCancelButtons(this, m_start, m_cancel);

    // The dialog takes the size of what it shows, so revealing a panel grows it.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->addLayout(m_body);
    m_layout->addWidget(m_show);
    m_layout->addWidget(buttons);
    ApplyDialogLook(this);
}

void ExerciseOptionDialog::setNote(const QString& note)
{
    // Inserted at index 1, right after the body, so each further call puts its note above the
    // earlier ones.
    auto* label = new QLabel(note, this);
    label->setObjectName(QStringLiteral("HinweisLabel"));
    label->setWordWrap(true);
    label->setFrameShape(QFrame::StyledPanel);
    // Above the check box and the buttons.
    m_layout->insertWidget(1, label);
}

bool ExerciseOptionDialog::Ask(bool& showBeforeEachExercise)
{
    m_show->setChecked(showBeforeEachExercise);
    // exec blocks until the dialog closes. Only Accepted counts as a start, so closing the window
    // counts as cancel.
    const bool start = exec() == QDialog::Accepted;
    showBeforeEachExercise = m_show->isChecked();
    return start;
}

void ExerciseOptionDialog::showEvent(QShowEvent* event)
{
    // Applied again on each show, after subclasses and setNote have added their widgets.
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
