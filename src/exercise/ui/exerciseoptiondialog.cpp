#include "exerciseoptiondialog.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exercise/exerciseoptiontexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace lw {

ExerciseOptionDialog::ExerciseOptionDialog(const QString& objectName, const QString& title,
                                           QWidget* parent)
    : QDialog(parent)
    , m_body(new QVBoxLayout)
    , m_show(new QCheckBox(texts::kDialogVorJederUebung))
    , m_start(new TBitBtn2(texts::kUebungStarten))
    , m_cancel(new TBitBtn2(texts::kAbbrechenBtn))
{
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(true);

    m_show->setObjectName(QStringLiteral("DialogAnzeigenCheck"));
    m_show->setChecked(true);
    QDialogButtonBox* buttons = OkCancelButtons(this, m_start, m_cancel);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size of what it shows, so revealing a panel grows it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(m_body);
    layout->addWidget(m_show);
    layout->addWidget(buttons);
    ApplyDialogLook(this);
}

bool ExerciseOptionDialog::Ask(bool& showBeforeEachExercise)
{
    m_show->setChecked(showBeforeEachExercise);
    const bool start = exec() == QDialog::Accepted;
    showBeforeEachExercise = m_show->isChecked();
    return start;
}

void ExerciseOptionDialog::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
