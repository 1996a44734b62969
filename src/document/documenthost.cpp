#include "documenthost.h"

#include "document.h"
#include "editors/layouts.h"

namespace lw {

DocumentHost::~DocumentHost() = default;

SeitRatioVorgabe DocumentHost::seitRatioVorgabe() const
{
    return {};
}

QString DocumentHost::currentFontName() const
{
    return QStringLiteral("Arial");
}

void DocumentHost::runLayout(Document& doc, bool createObjects)
{
    RunDocumentLayout(doc, createObjects);
}

} // namespace lw
