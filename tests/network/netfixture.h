#pragma once

#include "network/netfolder.h"
#include "network/networkinitiator.h"
#include "network/netzkomsettings.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace netfixture {

// Writes an assignment document titled title whose labels (one query position each)
// carry the given texts; true when the file was written.
bool WriteLabelDocument(const QString& path, const QString& title, const QStringList& labels);

// Writes such a document to sourcePath and offers it through initiator, each label a
// position of its own column; messages go to initiatorComputer.
bool Offer(lw::NetworkInitiator& initiator, const lw::NetzKomSettings& settings,
           const QString& sourcePath, const QStringList& labels,
           const QString& initiatorComputer = QStringLiteral("127.0.0.1"));

// A teacher's exercise offered from a temporary folder on a channel through message
// files only (no datagrams, so test runs in parallel cannot meet), with the
// initiator's messages and pauses recorded.
struct OfferedExercise {
    explicit OfferedExercise(const QString& channel);
    // Offers an assignment of these labels, written to quelle.lwd in the folder.
    bool offer(const QStringList& labels);
    lw::NetzUebungFolder files() const { return {settings.folder, settings.channel}; }

    QTemporaryDir dir;
    lw::NetzKomSettings settings;
    lwtest::RecordingMessages messages;
    lwtest::FakeClock clock;
    lw::NetworkInitiator initiator{messages, clock};
};

} // namespace netfixture
