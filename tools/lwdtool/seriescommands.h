#pragma once

#include <QByteArray>
#include <QString>

namespace lw {
struct SeriesPackage;
}

namespace lwdtool {

// The package's settings and items as JSON, each item with the title and type of the
// document embedded for it.
QByteArray SeriesPackageToJson(const QString& path, const lw::SeriesPackage& package);

int RunSeriesInfo(const QString& path);
// Every document of the folder, with the composing dialog's defaults, into a package.
int RunSeriesPack(const QString& folder, const QString& out, int mode, const QString& title);

} // namespace lwdtool
