/*
 * Dialog where a pupil waits for a network exercise and enters a name. The poll timer starts when
 * the dialog is shown and stops in done, so the folder is checked only while the dialog is open.
 * Each Poll looks for an offer on the channel, shows its title in green or a red note, and enables
 * Teilnehmen only while an exercise is offered. AskName prefills the last name, warns but still
 * opens when the folder is missing, and returns the trimmed name or empty on cancel.
 */
#include "tnetzuebungtnstartform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "network/networkparticipation.h"
#include "network/netztexts.h"
#include "platform/messages.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lw {

namespace {

// The text colour is set through the label's palette (WindowText role).
void ShowStatus(QLabel* label, const QString& text, const QColor& colour)
{
    label->setText(text);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

TNetzUebungTnStartForm::TNetzUebungTnStartForm(const NetzUebungFolder& files, Messages& messages,
                                               QWidget* parent)
    : QDialog(parent)
    , m_files(files)
    , m_messages(messages)
    , m_status(new QLabel(netz::kBitteWarten))
    , m_name(new QLineEdit)
    , m_join(new TBitBtn2(netz::kTeilnehmen))
{
    setObjectName(QStringLiteral("NetzUebungTnStartForm"));
    setWindowTitle(netz::kStartTitel);
    auto* layout = new QVBoxLayout(this);
    auto* statusGroup = new QGroupBox(netz::kStatusGruppe);
    auto* statusLayout = new QVBoxLayout(statusGroup);
    m_status->setObjectName(QStringLiteral("StatusLabel"));
    m_status->setMinimumWidth(420);
    m_status->setWordWrap(true);
    QFont bold = m_status->font();
    bold.setBold(true);
    m_status->setFont(bold);
    ShowStatus(m_status, netz::kBitteWarten, Qt::black);
    statusLayout->addWidget(m_status);
    layout->addWidget(statusGroup);

    auto* nameLabel = new QLabel(netz::kNameLabel);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setMaxLength(20);
    nameLabel->setBuddy(m_name);
    layout->addWidget(nameLabel);
    layout->addWidget(m_name);

    m_join->setObjectName(QStringLiteral("TeilnehmenBtn"));
    // Disabled until a poll finds an offer; the first poll comes one interval after the dialog is
    // shown.
    m_join->setEnabled(false);
    layout->addWidget(OkCancelButtons(this, m_join, new TBitBtn2(QStringLiteral("Abbrechen"))));

    // Only configured here; showEvent starts it.
    m_timer.setInterval(kPollInterval);
    connect(&m_timer, &QTimer::timeout, this, &TNetzUebungTnStartForm::Poll);
    ApplyDialogLook(this);
}

QString TNetzUebungTnStartForm::AskName(const QString& lastName)
{
    m_name->setText(lastName);
    if (!QDir(m_files.folder).exists())
        m_messages.warning(netz::kOrdnerNichtVerfuegbar);
    if (exec() != QDialog::Accepted)
        return {};
    return m_name->text().trimmed();
}

void TNetzUebungTnStartForm::Poll()
{
    const NetworkParticipation::Offer offer = NetworkParticipation::LookForExercise(m_files);
    if (offer.available)
        ShowStatus(m_status, netz::kVerfuegbar + offer.title, QColor(0, 128, 0));
    else
        ShowStatus(m_status, netz::kNichtInitiiert, Qt::red);
    m_join->setEnabled(offer.available);
}

void TNetzUebungTnStartForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Polling starts once the dialog is shown, after the base class has handled the event.
    m_timer.start();
}

void TNetzUebungTnStartForm::done(int result)
{
    // done is reached on both accept and reject, so the timer never keeps polling after the dialog
    // closes.
    m_timer.stop();
    QDialog::done(result);
}

void TNetzUebungTnStartForm::accept()
{
    // A name of only spaces counts as empty; the dialog then stays open.
    if (m_name->text().trimmed().isEmpty()) {
        m_messages.warning(netz::kNameFehlt);
        return;
    }
    QDialog::accept();
}

} // namespace lw
