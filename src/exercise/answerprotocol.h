#pragma once

#include <QString>
#include <QStringList>

namespace lw {

// The protocol line of a released card: card and target are the normalised texts of the
// card's object and of the object it was released on.
QString DropProtocolLine(qint32 dokTyp, int mode, bool right, const QString& card,
                         const QString& target);

QString SingleQuestionProtocolLine(bool right, const QString& answer);

// The two lines of a confirmed multiple-choice question; ticked holds the normalised
// texts of the ticked answers.
QStringList MultipleChoiceProtocolLines(bool right, const QStringList& ticked, int rightTicks,
                                        int wrongTicks, int missingTicks);

QString ConnectionProtocolLine(bool right, const QString& selected, const QString& clicked);

} // namespace lw
