#include "page/answerboxes.h"

// Resources of a static library are only linked in when something asks for them, and
// the macro must stand outside any namespace.
static void InitAnswerBoxPictures()
{
    Q_INIT_RESOURCE(multiplechoice);
}

namespace lw {

namespace {

QImage Loaded(const char* name)
{
    InitAnswerBoxPictures();
    return QImage(QStringLiteral(":/multiplechoice/") + QString::fromLatin1(name))
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Read once; every box then shares the same pixels.
QImage AnswerBoxPicture(bool ticked)
{
    static const QImage tickedBox = Loaded("box_ticked.png");
    static const QImage emptyBox = Loaded("box_empty.png");
    return ticked ? tickedBox : emptyBox;
}

QImage CrossedAnswerBoxPicture()
{
    static const QImage crossedBox = Loaded("box_crossed.png");
    return crossedBox;
}

QImage PictureAnswerPlaceholder()
{
    static const QImage placeholder = Loaded("placeholder.png");
    return placeholder;
}

} // namespace lw
