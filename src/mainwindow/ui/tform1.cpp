#include "tform1.h"

#include "document/documentreader.h"

#include <QFileInfo>

namespace lw {

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , m_messages(this)
{
    resize(1024, 720);
    UpdateCaption();
}

bool TForm1::OpenDocument(const QString& path)
{
    const bool ok = ReadDocument(m_document, path, true, 0, m_messages, *this);
    UpdateCaption();
    return ok;
}

void TForm1::takeFolder(const QString& filePath)
{
    m_folder = QFileInfo(filePath).absolutePath();
}

void TForm1::UpdateCaption()
{
    const QString title = m_document.Header.Titel;
    setWindowTitle(title.isEmpty() ? QStringLiteral("Lernwerk")
                                   : QStringLiteral("Lernwerk - ") + title);
}

} // namespace lw
