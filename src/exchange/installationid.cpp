/*
 * Builds installation ids from a prefix, a dash and random decimal digits, and gives this build's
 * prefix from a compile-time macro.
 */
#include "installationid.h"

#include <QRandomGenerator>

namespace lw {

QString NeueInstallationsId(const QString& prefix)
{
    QString id = prefix + u'-';
    for (int i = 0; i < 20; ++i)
        id += QChar(u'0' + QRandomGenerator::system()->bounded(10));
    return id;
}

} // namespace lw

#include "installationprefix.h"

namespace lw {
QString InstallationsPrefix()
{
    return QStringLiteral(LERNWERK_TB_PREFIX);
}
} // namespace lw
