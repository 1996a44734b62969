#include "page/symbolfont.h"

#include "common/rounding.h"
#include "page/objectgeometry.h"

namespace lw {

namespace {

// Debian's fonts-dejavu-core draws both dingbats.
const QString kSymbolSchrift = QStringLiteral("DejaVu Sans");
constexpr double kBildschirmDpi = 96.0;

} // namespace

QString WingdingsSymbol(unsigned char code)
{
    switch (code) {
    case kWingdingsHaken:
        return QString(QChar(0x2714)); // HEAVY CHECK MARK
    case kWingdingsKreuz:
        return QString(QChar(0x2718)); // HEAVY BALLOT X
    default:
        return {};
    }
}

QFont SymbolFont(int points, RenderCache* cache)
{
    return MakeFont(kSymbolSchrift, roundHalfEven(points * kBildschirmDpi / 72.0), 0, cache);
}

} // namespace lw
