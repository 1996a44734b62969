/*
 * Builds the dialog in which the user enters the exchange access data and registers with the
 * service. Zeige copies name, e-mail, access code and password from the program settings into the
 * fields, clears both check boxes and disables OK. Only ticking the terms box enables OK, through
 * a signal connection. accept needs the tick and the three mandatory fields, writes all four
 * values and the accepted-terms flag into the settings, then asks the client to create the user.
 * Only when that succeeds does it tell the user and close.
 */
#include "ttauschboersezugangform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exchangesession.h"
#include "exchangeuitexts.h"
#include "mainwindow/programsettings.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lw {

namespace {

// Every access field gets the same 50-character limit and its object name here.
QLineEdit* field(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(50);
    return edit;
}

} // namespace

TTauschboerseZugangForm::TTauschboerseZugangForm(ExchangeSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("TauschboerseZugangForm"));
    setWindowTitle(QStringLiteral("Zugang zur Tauschbörse einrichten"));
    auto* column = new QVBoxLayout(this);

    auto* zugang = new QGroupBox(QStringLiteral(" Zugangsdaten "), this);
    auto* form = new QFormLayout(zugang);
    m_name = field(zugang, QStringLiteral("NameEdit"));
    m_email = field(zugang, QStringLiteral("EmailEdit"));
    m_code = field(zugang, QStringLiteral("ZugangscodeEdit"));
    m_kennwort = field(zugang, QStringLiteral("KennwortEdit"));
    m_kennwort->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Ihr Name:"), m_name);
    form->addRow(QStringLiteral("Ihre E-Mail-Adresse:"), m_email);
    form->addRow(QStringLiteral("Zugangscode:"), m_code);
    auto* codeNote = new QLabel(TBUiTexte::zugangscodeHinweis(), zugang);
    codeNote->setWordWrap(true);
    form->addRow(QString(), codeNote);
    form->addRow(QStringLiteral("Kennwort (optional):"), m_kennwort);
    m_anzeigen = new QCheckBox(QStringLiteral("Anzeigen"), zugang);
    m_anzeigen->setObjectName(QStringLiteral("AnzeigenCheckBox"));
    // The Anzeigen box only switches the password between plain and masked display; Zeige unchecks
    // it, so each showing starts masked.
    connect(m_anzeigen, &QCheckBox::toggled, this, [this](bool on) {
        m_kennwort->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    form->addRow(QString(), m_anzeigen);
    auto* pwNote = new QLabel(TBUiTexte::kennwortHinweis(), zugang);
    pwNote->setWordWrap(true);
    form->addRow(QString(), pwNote);
    column->addWidget(zugang);

    auto* was = new QGroupBox(QStringLiteral(" Was ist die Tauschbörse? "), this);
    auto* wasColumn = new QVBoxLayout(was);
    auto* wasText = new QLabel(TBUiTexte::wasIstDieTauschboerse(), was);
    wasText->setWordWrap(true);
    wasColumn->addWidget(wasText);
    column->addWidget(was);

    m_agb = new QCheckBox(QStringLiteral("AGB gelesen und akzeptiert."), this);
    m_agb->setObjectName(QStringLiteral("AGBCheckBox"));
    column->addWidget(m_agb);
    m_agbLink = new QLabel(QStringLiteral("<a href=\"agb\">Link zu den AGB</a>"), this);
    m_agbLink->setObjectName(QStringLiteral("AGBLink"));
    connect(m_agbLink, &QLabel::linkActivated, this, [this] { m_session.ZeigeAGB(); });
    column->addWidget(m_agbLink);

    m_ok = new TBitBtn2(QStringLiteral("OK"), this);
    column->addWidget(OkCancelButtons(this, m_ok, new TBitBtn2(QStringLiteral("Abbrechen"), this)));
    // OK is enabled exactly while the terms box is ticked.
    connect(m_agb, &QCheckBox::toggled, m_ok, &QWidget::setEnabled);
    ApplyDialogLook(this);
}

int TTauschboerseZugangForm::Zeige()
{
    const ProgramSettings& s = m_session.settings();
    m_name->setText(s.TBName);
    m_email->setText(s.TBEmail);
    m_code->setText(s.TBZugangscode);
    m_kennwort->setText(s.TBKennwort);
    m_anzeigen->setChecked(false);
    m_agb->setChecked(false);
    // Set directly as well, because unchecking a box that is already unchecked emits no toggled
    // signal.
    m_ok->setEnabled(false);
    // The link is hidden when the session has no terms to show.
    m_agbLink->setVisible(m_session.hatAGB());
    return exec();
}

void TTauschboerseZugangForm::accept()
{
    // A second check besides the disabled OK button; without the tick accept returns without a
    // message.
    if (!m_agb->isChecked())
        return;
    const QString name = m_name->text().trimmed();
    const QString email = m_email->text().trimmed();
    const QString code = m_code->text().trimmed();
    // Every missing field adds its own line to one message; an empty name and an empty code give
    // two lines.
    QString fehlt;
    if (name.isEmpty())
        fehlt += QStringLiteral("Name fehlt.\r\n");
    if (email.isEmpty())
        fehlt += QStringLiteral("E-Mail-Adresse fehlt.\r\n");
    if (code.isEmpty())
        fehlt += QStringLiteral("Zugangscode fehlt.\r\n");
    if (!fehlt.isEmpty()) {
        m_session.messages().error(fehlt);
        return;
    }
    // The settings are written before the registration call, so they keep the new values even when
    // benutzerAnlegen fails and the dialog stays open.
    ProgramSettings& s = m_session.settings();
    s.TBName = name;
    s.TBEmail = email;
    s.TBZugangscode = code;
    // The password is stored untrimmed, unlike the other three fields, and may be empty.
    s.TBKennwort = m_kennwort->text();
    s.AGBAkzeptiert = true;
    if (!m_session.client().benutzerAnlegen(name, email))
        return;
    m_session.messages().information(TBUiTexte::zugangEingerichtet());
    QDialog::accept();
}

} // namespace lw
