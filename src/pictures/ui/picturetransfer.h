#pragma once

#include <optional>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace lw {

struct HeaderDataTyp;
class Messages;
class PasswordEntry;

// The wait cursor for as long as the guard lives, however the scope is left.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The open dialog for a picture file that must exist: title and filters ("PNG (*.png)",
// ...) as the command names them, the first filter chosen. The path, or an empty one
// when the user cancelled. Each dialog starts in the folder the last picture came from.
QString AskPictureFile(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& defaultSuffix = {});

// A picture file the author chose (ReadPictureFile), read under the wait cursor.
std::optional<QImage> ReadPictureFileWaiting(const QString& path, Messages& messages);

// What the clipboard holds as a picture, as the document keeps pictures (not
// premultiplied); a null image when it holds none.
QImage ClipboardPicture();
// The same for a command that takes it: when the clipboard holds no picture, the user
// is told "Die Zwischenablage enthält keine Bitmap-Grafik." and nothing comes back.
std::optional<QImage> TakeClipboardPicture(Messages& messages);

// Puts a picture of the Document on the clipboard, but only once the picture password
// was given (CheckPictureExport); a wrong or cancelled password copies nothing and
// leaves the clipboard as it was. True when the picture was copied.
bool CopyPictureToClipboard(const QImage& picture, HeaderDataTyp& header, PasswordEntry& entry,
                            Messages& messages);

} // namespace lw
