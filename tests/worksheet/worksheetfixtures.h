#pragma once

#include "document/document.h"

#include <QColor>
#include <QImage>
#include <QStringList>

namespace lwtest {

// A plain picture of one colour, to tell pictures apart by their pixels.
QImage colourPicture(QColor colour, QSize size = {40, 30});

// Documents of each type, made in code.
lw::Document questionDocument(const QStringList& lines);
lw::Document freeDocument(const QStringList& fieldTexts, const QList<QColor>& pictures);
lw::Document clozeDocument(const QString& text);
lw::Document gridDocument();
lw::Document choiceDocument(int questions);
lw::Document clusterDocument();
lw::Document crossDocument();
lw::Document crosswordDocument();
// A filled document of each type, by its type number.
lw::Document documentOfType(int typ);

} // namespace lwtest
