#include "mainwindow/topiclisttext.h"

#include "mainwindow/topiclist.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lw {

QString TopicListText(const TopicList& topics)
{
    QString text = u"<TIT>Themenliste\r\n"_s;
    for (int i = 0; i < topics.count(); ++i) {
        const ThemenDataTyp& entry = topics.entry(i);
        // The title is listed as stored, blanks and all; only a blank one gives way.
        const QString name =
            entry.Titel.trimmed().isEmpty() ? QFileInfo(entry.Pfad).fileName() : entry.Titel;
        text += QString::number(i + 1) + u": "_s + name + u"\r\n"_s;
    }
    return text;
}

} // namespace lw
