#pragma once

#include "common/rtfwriter.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace lw {

// The text of an info point, one source line per entry (with markup).
QStringList SplitInfoLines(const QString& text);

// The copy that is printed, saved and copied: the style tags are gone (in any letter
// case), every other tag stays as written.
QStringList InfoPlainLines(const QStringList& sourceLines);

// The plain copy as rich text: one paragraph per line, 11 points, no style.
RtfDocument InfoPlainRtf(const QStringList& plainLines);

// The text as the info window shows it: set line by line in mode 0 at 14 points in the
// document font on a picture of the given width, cut to the height the text takes.
constexpr int kInfoPictureHeight = 3000;
constexpr int kInfoFontSize = 14;
constexpr int kInfoTextLeft = 10;
QImage RenderInfoText(const QStringList& sourceLines, const QString& fontFamily, int width,
                      const QColor& background);

} // namespace lw
