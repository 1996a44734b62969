/*
 * Builds the confirmation shown before the current document goes to the mail program: a wrapped
 * label, a read-only field with the file path, and OK and Abbrechen. Confirm fills the field and
 * then runs the dialog modally, so each call shows the path it was given.
 */
#include "tmailform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "mainwindow/mainwindowtexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TMailForm::TMailForm(QWidget* parent)
    : QDialog(parent)
    , m_file(new QLineEdit(this))
{
    setObjectName(u"MailForm"_s);
    setWindowTitle(texts::kMailFormTitel);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(u"Das aktuelle Dokument wird als Dateianhang an Ihr "
                             u"E-Mail-Programm übergeben:"_s,
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_file->setObjectName(u"DateiEdit"_s);
    // The path is shown for confirmation only and cannot be edited.
    m_file->setReadOnly(true);
    m_file->setMinimumWidth(420);
    layout->addWidget(m_file);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s, this),
                                      new TBitBtn2(u"Abbrechen"_s, this)));
    ApplyDialogLook(this);
}

bool TMailForm::Confirm(const QString& path)
{
    m_file->setText(path);
    // setText leaves the cursor at the end; moving it to the start makes a long path show its
    // beginning.
    m_file->setCursorPosition(0);
    return exec() == QDialog::Accepted;
}

} // namespace lw
