#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace lwserver {

// Every teacher's answer to "getkateg" (the tree with its counts and that teacher's
// rights), kept between requests: building it reads every category and document, and
// browsing asks for it all the time. A kept answer is good until this server writes
// anything that changes the tree or its counts, and for a second at most, since a
// second server on the same database writes without telling this one.
namespace TreeAnswers {

// Taken before an answer is built; the answer is kept under it.
quint64 Generation();
// Called after a write: every answer kept so far is out of date.
void Changed();
std::optional<QByteArray> Find(const QString& owner, quint64 generation);
void Keep(const QString& owner, quint64 generation, const QByteArray& answer);

} // namespace TreeAnswers
} // namespace lwserver
