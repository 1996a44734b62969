/*
 * Builds one bold, plain-text status label named name, whose minimum width fits the text widest in
 * its own font so the strip stays still.
 */
#include "statusfigure.h"

#include <QLabel>

namespace lw {

QLabel* StatusFigure(const QString& name, const QString& widest)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
    return label;
}

} // namespace lw
