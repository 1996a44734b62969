/*
 * Sets the default locale to German, then installs Qt's German qtbase translation, owned by the
 * application.
 */
#include "germantexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace lw {

bool UseGermanTexts(QCoreApplication& app)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    auto* translator = new QTranslator(&app);
    if (!translator->load(german, u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The locale stays German even when loading fails and the translator is deleted.
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

} // namespace lw
