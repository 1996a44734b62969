#include "passwortdialog.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/infowindowtexts.h"
#include "document/picturepassword.h"
#include "platform/ui/cp1252fields.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lw {

PasswortDialog::PasswortDialog(const QString& objectName, const QString& text, QWidget* parent)
    : QDialog(parent)
    , m_info(new QLabel(text))
    , m_edit(new QLineEdit)
    , m_ok(new TBitBtn2(texts::kOk))
    , m_cancel(new TBitBtn2(texts::kAbbrechen))
{
    setObjectName(objectName);
    setWindowTitle(kPasswortTitel);
    setModal(true);

    m_info->setObjectName(QStringLiteral("infolab"));
    m_info->setWordWrap(true);
    m_edit->setObjectName(QStringLiteral("PasswortEdit"));
    m_edit->setEchoMode(QLineEdit::Password);
    // A star for every character, whatever the style would draw.
    m_edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Passwords are kept in the document file, so an entry holds what the file can:
    // a character it cannot hold is typed as the "?" it would be stored as.
    KeepCp1252(m_edit);
    auto* feld = new QLabel(kPasswortFeld);
    feld->setBuddy(m_edit);

    auto* group = new QGroupBox;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_info);
    auto* row = new QHBoxLayout;
    row->addWidget(feld);
    row->addWidget(m_edit, 1);
    groupLayout->addLayout(row);

    QDialogButtonBox* buttons = OkCancelButtons(this, m_ok, m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    ApplyDialogLook(this);
}

QString PasswortDialog::password() const
{
    return m_edit->text();
}

std::optional<QString> PasswortDialog::AskEntry()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return password();
}

void PasswortDialog::showEvent(QShowEvent* event)
{
    m_edit->clear();
    m_edit->setFocus();
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
