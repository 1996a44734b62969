/*
 * Lets a pupil's computer find and join a network exercise offered in a shared folder, then report
 * back to the teacher's computer. LookForExercise only checks that the admission, settings and
 * document files exist and reads the document header for a title. JoinNetworkExercise loads the
 * document and the exercise settings, draws the participant id and, in the combined method, points
 * the mailslot at the channel before sending the init message. Every later report goes through
 * SendNetworkMessage, which uses the settings, folder, id and exercise data stored by the last
 * successful join.
 */
#include "network/networkparticipation.h"

#include "document/document.h"
#include "document/documentreader.h"
#include "exercise/exerciserun.h"
#include "exercise/highscores.h"
#include "network/netmessages.h"
#include "network/netztexts.h"
#include "platform/clock.h"
#include "platform/machinenames.h"
#include "platform/messages.h"
#include "platform/random.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>

namespace lw {

namespace {

// Length of the random participant id drawn at each join; the initiator's table finds a
// participant's row by this id alone.
constexpr int kIdLetters = 30;
// A settings file is a few hundred bytes; a larger one is not read at all.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

} // namespace

NetworkParticipation::NetworkParticipation(Messages& messages, Clock& clock, Random& random,
                                           QObject* parent)
    : QObject(parent)
    , m_messages(messages)
    , m_clock(clock)
    , m_random(random)
    , m_mailslot(messages)
{
    // A fixed mailbox name until a join in the combined method replaces it with the channel.
    m_mailslot.setMailBox(QStringLiteral("VQN-1"));
    m_mailslot.setCheckInterval(500);
}

NetworkParticipation::Offer NetworkParticipation::LookForExercise(const NetzUebungFolder& files)
{
    // A default Offer has available false, so each early return tells the start dialog that
    // nothing is offered.
    Offer offer;
    // All three files must exist; deleting the admission file is enough to hide the exercise from
    // new participants.
    if (!QFile::exists(files.admissionPath()) || !QFile::exists(files.settingsPath()) ||
        !QFile::exists(files.documentPath()))
        return offer;
    HeaderDataTyp header;
    if (!ReadHeader(files.documentPath(), header))
        return offer;
    offer.available = true;
    offer.title = header.Titel.trimmed();
    // A title that is blank after trimming is shown as kNoTitle.
    if (offer.title.isEmpty())
        offer.title = netz::kNoTitle;
    return offer;
}

bool NetworkParticipation::JoinNetworkExercise(const NetzKomSettings& settings,
                                               const QString& name, const ExerciseOptions& own,
                                               Document& doc, DocumentHost& host)
{
    // The folder gets a trailing separator before the file paths are built from it and the
    // channel.
    const NetzUebungFolder files{WithTrailingSlash(settings.folder), settings.channel};
    if (!QFile::exists(files.admissionPath()) || !QFile::exists(files.settingsPath()) ||
        !QFile::exists(files.documentPath()))
        return false;
    // The document is read before anything else; if it fails, none of this object's members
    // change.
    if (!ReadDocument(doc, files.documentPath(), false, 0, m_messages, host))
        return false;
    QFile file(files.settingsPath());
    std::optional<NetzUebungSettings> exercise;
    // The size is checked before opening; a file that is too large or cannot be opened leaves
    // exercise empty and takes the same error path as unparsable content.
    if (file.size() <= kMaxSettingsFileBytes && file.open(QIODevice::ReadOnly))
        exercise = ReadNetSettings(file.readAll(), own);
    if (!exercise) {
        // kReadError ends in an opening quote, so the native path and a closing quote are appended
        // here.
        m_messages.error(netz::kReadError + QDir::toNativeSeparators(files.settingsPath()) +
                         u'"');
        return false;
    }
    // The join's state is stored only after both reads succeeded, so a failed join keeps the
    // previous join's settings, id and name.
    m_settings = settings;
    m_files = files;
    m_exercise = *exercise;
    // A fresh id for every join, so a rejoin is sent as a new participant.
    m_id = RandomLetters(m_random, kIdLetters);
    m_name = name;
    m_start = QDateTime::currentDateTime();
    m_joined = true;
    // Header lines that parse as IP addresses become the mailslot's fallback addresses; any other
    // text is skipped.
    if (settings.viaMailslot()) {
        QList<QHostAddress> fallback;
        for (const QString& text : AddressesInHeader(m_exercise.header))
            if (QHostAddress address; address.setAddress(text))
                fallback.append(address);
        m_mailslot.setFallbackAddresses(fallback);
        m_mailslot.forgetResolvedNames();
        // Only sending: a pupil's mailbox receives nothing, and listening would only hold
        // the channel's port on this computer.
        m_mailslot.setMailBox(settings.channel);
    }
    // The init message carries the id, name and start time; the initiator opens a table row for
    // it.
    SendNetworkMessage(InitLines(m_id, m_name, NetTimeText(m_start)));
    return true;
}

void NetworkParticipation::Leave()
{
    // Only the joined flag and the mailslot change; settings, id and name stay until the next
    // join.
    m_joined = false;
    m_mailslot.setActive(false);
}

void NetworkParticipation::SendNetworkMessage(const QStringList& lines)
{
    // Combined method: the mailslot sends to the initiator computer named in the settings file.
    // Otherwise a message file with login and computer name is written into the exercise folder.
    if (m_settings.viaMailslot()) {
        m_mailslot.Send(m_exercise.initiatorComputer, lines);
        return;
    }
    WriteMessageFile(m_files, {LoginName(), ComputerName(), MessageText(lines)}, m_random,
                     m_messages);
}

void NetworkParticipation::ReportAction(const ExerciseRun& run, const Document& doc, int object)
{
    // The report is built from the run, then stamped with this join's id so the initiator can find
    // its row.
    ActionReport report = ActionReportOf(run, doc, object);
    report.id = m_id;
    SendNetworkMessage(ActionLines(report));
}

void NetworkParticipation::ReportEnd(const ExerciseRun& run, double performance)
{
    // The end state is sent as a number; the table accepts 0 to 3 only.
    const int state = static_cast<int>(run.endState);
    // Each report message waits kReportPause on the clock first.
    m_clock.sleep(kReportPause);
    SendNetworkMessage(FinishedLines(m_id, state, run.clockText));
    // Only a finished or timed-out run sends a high-score line; any other run stops after
    // TN-FERTIG.
    if (run.endState != EndState::Finished && run.endState != EndState::TimedOut)
        return;
    m_clock.sleep(kReportPause);
    // The start is sent as days since 1899, which the table parses as a real and checks with
    // DateTimeOfDays.
    SendNetworkMessage(BestListLines(m_id, m_name, ComputerName(), DaysSince1899(m_start),
                                     run.elapsedMs, performance));
}

} // namespace lw
