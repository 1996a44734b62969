/*
 * Turns an info point's marked-up text into source lines, a plain copy without style tags, an RTF
 * document of that copy, and a rendered picture. RenderInfoText sets the lines one after another
 * through DrawRichTextLine, using each returned y as the top of the next line, and then crops the
 * tall picture to the last y.
 */
#include "infotext.h"

#include "page/richtextline.h"

#include <algorithm>
#include <QPainter>
#include <QRegularExpression>

namespace lw {

QStringList SplitInfoLines(const QString& text)
{
    // "\r\n" is listed first so that it counts as one break and does not leave an empty line
    // between '\r' and '\n'.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

QStringList InfoPlainLines(const QStringList& sourceLines)
{
    static const QRegularExpression styleTag(QStringLiteral("</?[biu]>"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList plain;
    plain.reserve(sourceLines.size());
    for (const QString& line : sourceLines)
        plain.append(QString(line).remove(styleTag));
    return plain;
}

RtfDocument InfoPlainRtf(const QStringList& plainLines)
{
    RtfDocument document(QStringLiteral("Arial"), 11);
    for (const QString& line : plainLines)
        document.addParagraph(line);
    return document;
}

QImage RenderInfoText(const QStringList& sourceLines, const QString& fontFamily, int width,
                      const QColor& background)
{
    // The max keeps a zero or negative width from producing a null image.
    QImage picture(std::max(width, 1), kInfoPictureHeight, QImage::Format_RGB32);
    picture.fill(background);
    int y = 0;
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        RichTextLineInput line;
        line.painter = &painter;
        line.fontFamily = fontFamily;
        line.rightEdge = width;
        line.mode = RichTextMode::Plain;
        line.fontSize = kInfoFontSize;
        line.x = kInfoTextLeft;
        for (const QString& text : sourceLines) {
            line.text = text;
            line.y = y;
            y = DrawRichTextLine(line);
        }
    }
    // An empty line list leaves y at 0, yet the picture keeps at least one row; text that runs
    // past kInfoPictureHeight is cut off there.
    return picture.copy(0, 0, picture.width(), std::clamp(y, 1, kInfoPictureHeight));
}

} // namespace lw
