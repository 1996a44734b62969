/*
 * Builds the text that replaces a selection turned into a gap marked with "<<" and ">>".
 */
#include "editors/clozegaps.h"

using namespace Qt::StringLiterals;

namespace lw {

namespace {

bool isBlank(QChar c)
{
    // Every character at or below a space, control characters included, counts as white space for
    // trimming.
    return c <= u' ';
}

} // namespace

QString MakeGap(const QString& selection)
{
    qsizetype from = 0;
    qsizetype to = selection.size();
    while (from < to && isBlank(selection[from]))
        ++from;
    while (to > from && isBlank(selection[to - 1]))
        --to;
    const QString lead = from > 0 ? u" "_s : QString();
    QString trail = to < selection.size() ? u" "_s : QString();
    QString content = selection.mid(from, to - from);
    // Only the last mark moves out. For example, "Haus. " trims to "Haus." with trail " ", which
    // gives "<<Haus>>. ".
    if (!content.isEmpty() && u"!,.:;?"_s.contains(content.back())) {
        trail.prepend(content.back());
        content.chop(1);
    }
    return lead + u"<<"_s + content + u">>"_s + trail;
}

} // namespace lw
