/*
 * Wraps a read-only text box whose content is always rendered from a stored markup string.
 * SetMarkup replaces that string and AppendMarkup extends it, and each of them re-renders the
 * document. Printing uses the rendered document, while the saved file and the clipboard's RTF come
 * from the markup. The print dialog works on a printer the window owns unless another one is set,
 * and a replaceable asker supplies the save path.
 */
#include "common/ui/richtextwindow.h"

#include "common/ui/rtfsavedialog.h"
#include "common/protocolmarkup.h"
#include "document/fileerrors.h"
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace lw {

RichTextWindow::RichTextWindow(Messages& messages, QString jobTitle, QString saveTitle,
                               QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_messages(messages)
    , m_jobTitle(std::move(jobTitle))
    , m_saveTitle(std::move(saveTitle))
    , m_box(new QTextEdit(this))
    , m_ownPrinter(std::make_unique<QPrinter>())
    , m_printer(m_ownPrinter.get())
    , m_askSavePath([](QWidget* p, const QString& title) { return AskRtfSavePath(p, title); })
{
    m_box->setObjectName(u"RichEdit1"_s);
    m_box->setReadOnly(true);
    // Read-only, yet the caret can still be placed and moved by keyboard.
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Fixed white background and black text, so the box does not follow the application's palette.
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_box->setPalette(palette);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

RichTextWindow::~RichTextWindow() = default;

void RichTextWindow::SetMarkup(const QString& markedUp)
{
    m_markup = markedUp;
    RenderProtocol(*m_box->document(), m_markup, true);
    // The caret goes to the start, so new text is shown from its beginning.
    m_box->moveCursor(QTextCursor::Start);
}

void RichTextWindow::AppendMarkup(const QString& markedUp)
{
    // Appended text starts a new paragraph, so the text so far gets its closing line
    // break; the markup then renders to exactly what the box shows.
    if (!m_markup.isEmpty() && !m_markup.endsWith(u'\n') && !m_markup.endsWith(u'\r'))
        m_markup += u"\r\n"_s;
    m_markup += markedUp;
    // The full markup is passed again, so the document is rebuilt from the whole text on every
    // append.
    RenderProtocol(*m_box->document(), m_markup, true);
    // Moving the caret to the end and making it visible scrolls the box to the newest text.
    m_box->moveCursor(QTextCursor::End);
    m_box->ensureCursorVisible();
}

void RichTextWindow::setPrinter(QPrinter* printer)
{
    // A null printer falls back to the window's own, so m_printer is never null; a printer passed
    // in is not owned here.
    m_printer = printer ? printer : m_ownPrinter.get();
}

void RichTextWindow::setSavePathAsker(SavePathAsker asker)
{
    m_askSavePath = std::move(asker);
}

void RichTextWindow::DruckenClick()
{
    QPrintDialog dialog(m_printer, this);
    // Only an accepted dialog prints. The choices made in it stay on m_printer for the next print.
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(*m_printer);
}

void RichTextWindow::PrintTo(QPrinter& printer) const
{
    // The job's name in the printing system is the title given at construction.
    printer.setDocName(m_jobTitle);
    m_box->document()->print(&printer);
}

void RichTextWindow::SpeichernClick()
{
    const QString path = m_askSavePath(this, m_saveTitle);
    // An empty path from the asker means nothing is saved.
    if (path.isEmpty())
        return;
    // The file is made from the markup, not from the box, and a failed write is reported through
    // the messages object.
    if (!SaveProtocolAsRtf(path, m_markup))
        m_messages.error(FileUnwritableMessage(path));
}

void RichTextWindow::ZwischenablageClick()
{
    // The clipboard data comes from the whole box and the markup. Selecting all only shows what is
    // copied.
    m_box->selectAll();
    auto* data = new QMimeData;
    data->setText(m_box->toPlainText());
    data->setHtml(m_box->toHtml());
    data->setData(u"text/rtf"_s, ProtocolAsRtf(m_markup));
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(data);
    QTextCursor cursor = m_box->textCursor();
    // Clearing the selection leaves the caret where selectAll put it, at the end of the text.
    cursor.clearSelection();
    m_box->setTextCursor(cursor);
}

} // namespace lw
