/*
 * Builds a dialog that asks for the name of a new category and its parent, then creates it on the
 * exchange. Zeige empties the name, refills the parent combo from the session's category tree and
 * runs the dialog modally. accept trims and checks the name, asks the client to create the
 * category under the chosen parent, reloads the session's categories and only then closes. When
 * the name is empty or the creation fails, the dialog stays open.
 */
#include "ttauschboerseneuekategform.h"

#include "categorywidgets.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exchangesession.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lw {

TTauschboerseNeueKategForm::TTauschboerseNeueKategForm(ExchangeSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("TauschboerseNeueKategForm"));
    setWindowTitle(QStringLiteral("Neue Kategorie erstellen"));
    auto* column = new QVBoxLayout(this);
    auto* nameLabel = new QLabel(QStringLiteral("Name der neuen &Kategorie:"), this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setMaxLength(255);
    nameLabel->setBuddy(m_name);
    auto* oberLabel = new QLabel(QStringLiteral("&Oberkategorie:"), this);
    m_ober = new QComboBox(this);
    m_ober->setObjectName(QStringLiteral("OberkategComboBox"));
    m_ober->setMinimumWidth(360);
    oberLabel->setBuddy(m_ober);
    column->addWidget(nameLabel);
    column->addWidget(m_name);
    column->addWidget(oberLabel);
    column->addWidget(m_ober);
    column->addWidget(OkCancelButtons(this, new TBitBtn2(QStringLiteral("Kategorie erstellen"), this),
                                      new TBitBtn2(QStringLiteral("Abbrechen"), this)));
    ApplyDialogLook(this);
}

int TTauschboerseNeueKategForm::Zeige()
{
    m_name->clear();
    FillParentList(m_ober, m_session.tree());
    m_name->setFocus();
    return exec();
}

void TTauschboerseNeueKategForm::accept()
{
    // Surrounding blanks are dropped, so a name of spaces alone counts as empty.
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_session.messages().information(QStringLiteral("Name der neuen Kategorie fehlt."));
        return;
    }
    // The parent id is the item data of the chosen combo entry converted to int; an entry without
    // data gives 0. When the client call fails the dialog stays open, so the user can try again or
    // cancel.
    if (!m_session.client().kategorieAnlegen(name, m_ober->currentData().toInt()))
        return;
    // The reload runs before the dialog closes, so it has happened by the time Zeige returns.
    m_session.LadeKategorien();
    QDialog::accept();
}

} // namespace lw
