#pragma once

#include "network/netfolder.h"
#include "network/netsettingsfile.h"
#include "network/netzkomsettings.h"
#include "platform/mailslot.h"

#include <optional>
#include <QDateTime>
#include <QObject>

namespace lw {

class Clock;
class Document;
class DocumentHost;
class Messages;
class Random;
struct ExerciseRun;

// A pupil's side of a network exercise: joining it, and reporting every answer and
// the end to the teacher's computer.
class NetworkParticipation final : public QObject {
    Q_OBJECT
public:
    static constexpr int kReportPause = 200;

    NetworkParticipation(Messages& messages, Clock& clock, Random& random,
                         QObject* parent = nullptr);

    // What the start dialog sees of the channel: whether the exercise is offered, and
    // its document's title ("(kein Titel)" when it has none).
    struct Offer {
        bool available = false;
        QString title;
    };
    static Offer LookForExercise(const NetzUebungFolder& files);

    // Loads the offered document into doc and the exercise settings (missing sections
    // from own), draws a new participant id, remembers name and start time, opens the
    // mailbox in the combined method and sends "TN-INIT". On failure shows why and
    // returns false; the participant's run then does not start.
    bool JoinNetworkExercise(const NetzKomSettings& settings, const QString& name,
                             const ExerciseOptions& own, Document& doc, DocumentHost& host);
    // Leaves the exercise: the mailbox closes.
    void Leave();

    bool joined() const { return m_joined; }
    const NetzUebungSettings& exercise() const { return m_exercise; }
    const QString& participantId() const { return m_id; }
    const QString& participantName() const { return m_name; }
    const QDateTime& startTime() const { return m_start; }

    // Sends one message to the initiator: by mailbox, or as a message file.
    void SendNetworkMessage(const QStringList& lines);
    // "TN-AKTION" after every evaluated answer.
    void ReportAction(const ExerciseRun& run, const Document& doc, int object);
    // "TN-FERTIG", and for a finished or timed-out run "TN-BESTLIST", each after a pause.
    void ReportEnd(const ExerciseRun& run, double performance);

    TALMailSlot2& TNMailSlot() { return m_mailslot; }

private:
    Messages& m_messages;
    Clock& m_clock;
    Random& m_random;
    TALMailSlot2 m_mailslot;
    NetzKomSettings m_settings;
    NetzUebungFolder m_files;
    NetzUebungSettings m_exercise;
    QString m_id;
    QString m_name;
    QDateTime m_start;
    bool m_joined = false;
};

} // namespace lw
