#include "exercise/protocolmail.h"

#include "common/sendmail.h"
#include "exercise/protocolrender.h"
#include "exercise/protocoltexts.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lw {

QString ProtocolMailBody(bool series, const QString& documentFile)
{
    if (series)
        return texts::kProtokollSerieText;
    return texts::kProtokollDokumentText + QFileInfo(documentFile).fileName() + u"\r\n"_s;
}

int MailProtocol(MailHandOff& mail, Messages& messages, const QString& markedUp,
                 const QString& folder, const QDateTime& now, bool series,
                 const QString& documentFile)
{
    const QString path = SaveProtocolForMail(markedUp, folder, now, messages);
    if (path.isEmpty())
        return -1;
    // Quoted, so that blanks and commas in the path keep it one attachment; a quote in
    // the path is doubled as the list form wants it.
    const QString attachment = u'"' + QString(path).replace(u'"', u"\"\""_s) + u'"';
    return SendMail(mail, messages, attachment, ProtocolMailBody(series, documentFile),
                    texts::kProtokollBetreff);
}

} // namespace lw
