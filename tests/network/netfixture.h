#pragma once

#include <QString>
#include <QStringList>

namespace lw {
class NetworkInitiator;
struct NetzKomSettings;
} // namespace lw

namespace netfixture {

// Writes an assignment document titled title whose labels (one query position each)
// carry the given texts; true when the file was written.
bool WriteLabelDocument(const QString& path, const QString& title, const QStringList& labels);

// Writes such a document to sourcePath and offers it through initiator, each label a
// position of its own column; messages go to initiatorComputer.
bool Offer(lw::NetworkInitiator& initiator, const lw::NetzKomSettings& settings,
           const QString& sourcePath, const QStringList& labels,
           const QString& initiatorComputer = QStringLiteral("127.0.0.1"));

} // namespace netfixture
