/*
 * Runs the initiator's side of a network exercise. Initiate writes the document, settings and
 * admission file into the channel's folder, resets the participant table, and starts a poll timer,
 * plus the mailslot when the settings ask for it. Both routes feed messages into the table's
 * ProcessNetworkMessage, and any effect is announced through tableChanged. stop, reached from
 * EndNetworkExercise, Shutdown or a fresh Initiate, halts both routes and deletes the exercise
 * files, while the high-score file, appended to through the table's enterHighScore callback, is
 * kept.
 */
#include "network/networkinitiator.h"

#include "document/document.h"
#include "exercise/highscores.h"
#include "exercise/querylist.h"
#include "network/netztexts.h"
#include "platform/atomicfile.h"
#include "platform/messages.h"

#include <QDir>
#include <QNetworkInterface>

namespace lw {

namespace {

// Goes through writeFileAtomically, and a short write counts as a failure.
bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    return writeFileAtomically(path, [&bytes](QIODevice& device) {
        return device.write(bytes) == bytes.size();
    });
}

} // namespace

NetworkInitiator::NetworkInitiator(Messages& messages, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_messages(messages)
    , m_clock(clock)
    , m_mailslot(messages)
{
    // The mail box keeps this fixed name until Initiate switches it to the channel.
    m_mailslot.setMailBox(QStringLiteral("VQN-1"));
    m_mailslot.setCheckInterval(kPollInterval);
    connect(&m_mailslot, &TALMailSlot2::OnNewMessage, this,
            &NetworkInitiator::ProcessNetworkMessage);
    m_timer.setInterval(kPollInterval);
    connect(&m_timer, &QTimer::timeout, this, &NetworkInitiator::MasterNetzKomTimerTimer);
    // The callback captures this and writes to whatever folder m_files names at the time of the
    // call.
    m_table.enterHighScore = [this](const BestListDataTyp& entry) {
        AppendHighScore(m_files.highScorePath(), entry, true, m_messages, m_clock);
    };
}

NetworkInitiator::~NetworkInitiator()
{
    Shutdown();
}

bool NetworkInitiator::Initiate(const NetzKomSettings& settings, const QByteArray& documentBytes,
                                const NetzUebungSettings& exercise,
                                const QHash<int, int>& positionColumns)
{
    // A running exercise is stopped first, which deletes its files before the new ones are
    // written.
    if (m_initiated)
        stop();
    m_settings = settings;
    m_files = NetzUebungFolder{WithTrailingSlash(settings.folder), settings.channel};
    // A folder that cannot be created shows up as the document's write error below.
    QDir().mkpath(m_files.folder);
    for (const auto& [path, bytes] :
         {std::pair{m_files.documentPath(), documentBytes},
          std::pair{m_files.settingsPath(), WriteNetSettings(exercise)}}) {
        // The document is written before the settings; if either write fails, the channel's
        // exercise and message files are removed so that no half exercise is left.
        if (!WriteWhole(path, bytes)) {
            m_messages.error(netz::kWriteErrorStart + QDir::toNativeSeparators(path) +
                             netz::kWriteErrorEnd);
            RemoveExerciseFiles(m_files);
            return false;
        }
    }
    if (!lw::SetAdmission(m_files, true)) {
        m_messages.error(netz::kWriteErrorStart +
                         QDir::toNativeSeparators(m_files.admissionPath()) + netz::kWriteErrorEnd);
        RemoveExerciseFiles(m_files);
        return false;
    }
    // The table is reset only after every file exists, so a failed Initiate leaves it untouched.
    m_table.reset(positionColumns);
    m_initiated = true;
    if (settings.viaMailslot()) {
        m_mailslot.setMailBox(settings.channel);
        m_mailslot.setActive(true);
    }
    m_timer.start();
    emit tableChanged(0);
    emit stateChanged();
    return true;
}

bool NetworkInitiator::EndNetworkExercise(bool ask)
{
    if (!m_initiated)
        return true;
    // When asked, only an explicit Yes ends the exercise; any other answer keeps it running and
    // returns false.
    if (ask && m_messages.ask(netz::kEndQuestion, Messages::Buttons::YesNo) !=
                   Messages::Answer::Yes)
        return false;
    stop();
    emit stateChanged();
    return true;
}

void NetworkInitiator::Shutdown()
{
    // Both routes are stopped even when no exercise runs, but files are removed only for a running
    // one.
    m_mailslot.setActive(false);
    m_timer.stop();
    if (m_initiated)
        stop();
}

void NetworkInitiator::stop()
{
    m_initiated = false;
    m_mailslot.setActive(false);
    m_timer.stop();
    RemoveExerciseFiles(m_files);
}

bool NetworkInitiator::SetAdmission(bool admitted)
{
    // Without an exercise, only a request to admit is reported; a withdrawal is refused silently.
    if (!m_initiated) {
        if (admitted)
            m_messages.information(netz::kNoExerciseActive);
        return false;
    }
    const bool ok = lw::SetAdmission(m_files, admitted);
    // Only a failed admission shows an error, and stateChanged is emitted either way.
    if (!ok && admitted)
        m_messages.error(netz::kWriteErrorStart +
                         QDir::toNativeSeparators(m_files.admissionPath()) + netz::kWriteErrorEnd);
    emit stateChanged();
    return ok;
}

bool NetworkInitiator::admitting() const
{
    // The file system is checked on every call, so an admission file removed by other means is
    // noticed.
    return m_initiated && QFile::exists(m_files.admissionPath());
}

void NetworkInitiator::ProcessNetworkMessage(const QString& computer, const QString& text,
                                             const QString& user)
{
    if (m_table.ProcessNetworkMessage(computer, text, user) != ParticipantTable::Effect::Ignored)
        emit tableChanged(m_table.lastRow());
}

void NetworkInitiator::MasterNetzKomTimerTimer()
{
    if (!m_initiated)
        return;
    // The timer stays stopped while files are handled, so a slow pass cannot overlap the next
    // tick; it restarts only if processing did not end the exercise.
    m_timer.stop();
    ProcessMessageFiles(m_files, m_messages, [this](const NetMessageFile& message) {
        ProcessNetworkMessage(message.computer, message.text, message.user);
    });
    if (m_initiated)
        m_timer.start();
}

// Numbers query objects from 1 in list order; for example, query objects at indices 2, 5 and 6 get
// columns 1, 2 and 3, and other objects get none.
QHash<int, int> PositionColumns(const Document& doc)
{
    QHash<int, int> columns;
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        if (IsQueryObject(doc.Header.DokTyp, doc.Objektliste[i].Typ))
            columns.insert(i, int(columns.size()) + 1);
    return columns;
}

QStringList OwnAddresses()
{
    QStringList out;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        // Only IPv4 addresses are kept, and loopback and link-local ones are dropped as well.
        if (a.isLoopback() || a.isLinkLocal() || a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        out.append(a.toString());
    }
    return out;
}

} // namespace lw
