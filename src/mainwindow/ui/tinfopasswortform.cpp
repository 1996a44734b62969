#include "tinfopasswortform.h"

#include "mainwindow/queryfieldtexts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lw {

TInfoPasswortForm::TInfoPasswortForm(QWidget* parent)
    : QDialog(parent)
    , m_info(new QLabel(texts::kLinkPasswortInfo))
    , m_edit(new QLineEdit)
    , m_ok(new QPushButton(texts::kOk))
    , m_cancel(new QPushButton(texts::kAbbrechen))
{
    setObjectName(QStringLiteral("TInfoPasswortForm"));
    setWindowTitle(texts::kPasswortTitel);
    setModal(true);

    m_info->setObjectName(QStringLiteral("infolab"));
    m_info->setWordWrap(true);
    m_edit->setObjectName(QStringLiteral("PasswortEdit"));
    m_edit->setEchoMode(QLineEdit::Password);
    // A star for every character, whatever the style would draw.
    m_edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    auto* feld = new QLabel(texts::kPasswortFeld);
    feld->setBuddy(m_edit);

    auto* group = new QGroupBox;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_info);
    auto* row = new QHBoxLayout;
    row->addWidget(feld);
    row->addWidget(m_edit, 1);
    groupLayout->addLayout(row);

    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("AbbrechenBtn"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

QString TInfoPasswortForm::password() const
{
    return m_edit->text();
}

std::optional<QString> TInfoPasswortForm::Ask()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return password();
}

void TInfoPasswortForm::showEvent(QShowEvent* event)
{
    // Never offer the entry of the last time: the password is asked at every use.
    m_edit->clear();
    m_edit->setFocus();
    QDialog::showEvent(event);
}

} // namespace lw
