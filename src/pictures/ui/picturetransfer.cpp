/*
 * Moves pictures between the program and the outside: a file dialog, file reading under a wait
 * cursor, and the clipboard in both directions. WaitCursor pushes an override cursor for as long
 * as it lives. MessagesWithoutWaitCursor wraps a Messages so that each message pops one cursor
 * level while it is shown and pushes it again afterwards. For that reason ReadPictureFileWaiting
 * creates the guard before the wrapper. The folder of the last chosen picture lives in a
 * function-static shared by every AskPictureFile call for the whole run.
 */
#include "picturetransfer.h"

#include "document/picturepassword.h"
#include "pictures/basepicture.h"
#include "pictures/picturefile.h"
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>

namespace lw {

namespace {

// The folder starts empty, so the first dialog opens wherever QFileDialog chooses for an empty
// directory.
QString& LastPictureFolder()
{
    static QString folder;
    return folder;
}

// A message that comes up while the wait cursor is shown gets the normal cursor for as
// long as it is open: the user has to click it.
class MessagesWithoutWaitCursor final : public Messages {
public:
    explicit MessagesWithoutWaitCursor(Messages& target)
        : m_target(target)
    {}
    void error(const QString& text) override
    {
        paused([&] { m_target.error(text); });
    }
    void warning(const QString& text) override
    {
        paused([&] { m_target.warning(text); });
    }
    void information(const QString& text) override
    {
        paused([&] { m_target.information(text); });
    }
    Answer ask(const QString& text, Buttons buttons) override
    {
        Answer answer = Answer::Cancel;
        paused([&] { answer = m_target.ask(text, buttons); });
        return answer;
    }

private:
    // Override cursors stack, so this removes exactly one wait level and restores it; an outer
    // WaitCursor further up still holds its own level.
    template <typename F> static void paused(F show)
    {
        QGuiApplication::restoreOverrideCursor();
        show();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    Messages& m_target;
};

} // namespace

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

QString AskPictureFile(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& defaultSuffix)
{
    QFileDialog dialog(parent, title, LastPictureFolder());
    dialog.setObjectName(QStringLiteral("BildOeffnenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    // value(0) gives an empty filter name for an empty list instead of reading out of range.
    dialog.selectNameFilter(filters.value(0));
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered only for an accepted choice; cancelling leaves the previous start
    // folder.
    LastPictureFolder() = QFileInfo(path).absolutePath();
    return path;
}

std::optional<QImage> ReadPictureFileWaiting(const QString& path, Messages& messages)
{
    const WaitCursor wait;
    MessagesWithoutWaitCursor plain(messages);
    return ReadPictureFile(path, plain);
}

QImage ClipboardPicture()
{
    const QImage image = QGuiApplication::clipboard()->image();
    // A null image is returned unchanged, and an image already in non-premultiplied ARGB32 is not
    // converted.
    if (image.isNull() || image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::optional<QImage> TakeClipboardPicture(Messages& messages)
{
    QImage picture = ClipboardPicture();
    if (picture.isNull()) {
        messages.information(kKeineBitmapInZwischenablage);
        return std::nullopt;
    }
    return picture;
}

bool CopyPictureToClipboard(const QImage& picture, HeaderDataTyp& header, PasswordEntry& entry,
                            Messages& messages)
{
    // When CheckPictureExport fails, the clipboard is not touched.
    if (!CheckPictureExport(header, entry, messages))
        return false;
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

} // namespace lw
