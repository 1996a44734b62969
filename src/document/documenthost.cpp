/*
 * Provides the host's default behaviours. runLayout does nothing unless a layout function was
 * given at construction.
 */
#include "documenthost.h"

#include "document.h"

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
    if (m_layout)
        m_layout(doc, createObjects, LayoutTarget{});
}

} // namespace lw
