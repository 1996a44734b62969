/*
 * Asks for the participant's name, starting from the name passed in; the caller runs the dialog
 * and then reads name().
 */
#include "tnameeingabeform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lw {

TNameEingabeForm::TNameEingabeForm(const QString& name, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NameEingabeForm"));
    setWindowTitle(QStringLiteral("Teilnehmername eingeben"));
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Name:"), this);
    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    // The name is limited to 30 characters.
    m_name->setMaxLength(30);
    m_name->setToolTip(QStringLiteral("Bitte Name für Protokoll und Bestenliste eingeben."));
    m_name->setMinimumWidth(260);
    // The mnemonic in "&Name:" moves the focus to the edit.
    label->setBuddy(m_name);
    auto* hint =
        new QLabel(QStringLiteral("Bitte Name für Protokoll und Bestenliste eingeben."), this);
    // OkCancelButtons connects the two buttons to this dialog.
    QDialogButtonBox* buttons = OkCancelButtons(this, new TBitBtn2(QStringLiteral("OK"), this),
                                                new TBitBtn2(QStringLiteral("Abbrechen"), this));
    column->addWidget(hint);
    column->addWidget(label);
    column->addWidget(m_name);
    column->addWidget(buttons);
    ApplyDialogLook(this);
}

QString TNameEingabeForm::name() const
{
    // Returns the text as typed, untrimmed, and it may be empty.
    return m_name->text();
}

} // namespace lw
