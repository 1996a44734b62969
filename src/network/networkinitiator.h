#pragma once

#include "network/netfolder.h"
#include "network/netsettingsfile.h"
#include "network/netzkomsettings.h"
#include "network/participanttable.h"
#include "platform/mailslot.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTimer>

namespace lw {

class Clock;
class Document;
class Messages;

// The teacher's side of a network exercise: it writes the exercise's files, receives
// the participants' messages by mailbox or as files, keeps the participant table and
// the exercise's high-score list, and removes the files at the end.
class NetworkInitiator final : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollInterval = 150;

    NetworkInitiator(Messages& messages, Clock& clock, QObject* parent = nullptr);
    ~NetworkInitiator() override;

    // Offers the document (its complete file bytes) with the given settings. Writes the
    // document, the settings and the admission file, empties the table, opens the
    // mailbox (in the combined method) and starts polling for message files. False,
    // after the write error, when a file could not be written.
    bool Initiate(const NetzKomSettings& settings, const QByteArray& documentBytes,
                  const NetzUebungSettings& exercise, const QHash<int, int>& positionColumns);
    bool initiated() const { return m_initiated; }

    // Ends the exercise: asks first when ask is set (No keeps it running), then closes
    // the mailbox, stops polling and removes the exercise's files. False when the
    // exercise keeps running.
    bool EndNetworkExercise(bool ask);
    // At program close: the same without a question.
    void Shutdown();

    // "Anmeldung weiterer Teilnehmer zulassen": writes or deletes the admission file.
    // Without an initiated exercise says so and returns false.
    bool SetAdmission(bool admitted);
    bool admitting() const;

    // Processes one participant message, from the mailbox or a message file.
    void ProcessNetworkMessage(const QString& computer, const QString& text,
                               const QString& user);
    // One polling step over the message files; the timer is stopped meanwhile.
    void MasterNetzKomTimerTimer();

    ParticipantTable& table() { return m_table; }
    const ParticipantTable& table() const { return m_table; }
    TALMailSlot2& MasterMailslot() { return m_mailslot; }
    QTimer& MasterNetzKomTimer() { return m_timer; }
    const NetzUebungFolder& files() const { return m_files; }
    const NetzKomSettings& settings() const { return m_settings; }

signals:
    // A row changed (0 when rows were removed) or the state of the exercise changed.
    void tableChanged(int row);
    void stateChanged();

private:
    void stop();

    Messages& m_messages;
    Clock& m_clock;
    TALMailSlot2 m_mailslot;
    QTimer m_timer;
    ParticipantTable m_table;
    NetzKomSettings m_settings;
    NetzUebungFolder m_files;
    bool m_initiated = false;
};

// The table column of every asked position of doc (1, 2, ... in object order), by object
// index.
QHash<int, int> PositionColumns(const Document& doc);

// The initiator's computer addresses (not loopback), for the settings file's header.
QStringList OwnAddresses();

} // namespace lw
