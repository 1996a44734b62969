#pragma once

#include <optional>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace lw {

// The picture of one gallery cell: a picture file decoded no larger than cell, keeping
// its proportions (a smaller picture keeps its own size), with its alpha channel. The
// format follows the extension as for document pictures. None when the file does not
// decode or its full picture would be beyond what the image reader may allocate, so
// that a cell never shows a picture that cannot be copied.
std::optional<QImage> LoadCellPicture(const QString& path, QSize cell);

// The same for a page of files, decoded side by side; the results in the order of paths.
QList<std::optional<QImage>> LoadCellPictures(const QStringList& paths, QSize cell);

} // namespace lw
