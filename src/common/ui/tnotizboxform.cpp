/*
 * A non-modal note window: a rich text editor beside a fixed-width column of size lists and
 * command buttons. The three lists set the font size of the whole note and the window's width and
 * height, and each change is applied at once. On every show and activation, activate reapplies the
 * look, the font family from the fontName callback, the window size and the focus. The note can be
 * printed, saved as RTF, copied, cleared, replaced by an RTF or text file, or added to from the
 * clipboard. File paths come from replaceable askers, and errors and questions go through the
 * Messages reference.
 */
#include "common/ui/tnotizboxform.h"

#include "common/notetext.h"
#include "common/rtfreader.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/rtfsavedialog.h"
#include "common/ui/tbitbtn2.h"
#include "document/fileerrors.h"
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

const QString kTitel = u"Notizbox"_s;
const QString kLoeschenFrage = u"Notiz wirklich löschen?"_s;
const QString kErsetzenFrage = u"Der aktuelle Text wird durch den Inhalt der zu öffnenden "
                               u"Datei ersetzt.\r\nMöchten Sie fortfahren?"_s;
const QString kSpeichernTitel = u"Notiz in Datei speichern"_s;
const QString kOeffnenTitel = u"Text- oder RTF-Datei öffnen"_s;
const QString kOeffnenFilter =
    u"Rich Text Dokument (*.rtf);;Text (*.txt);;Alle Dateien (*)"_s;
const QString kDruckjob = u"Notiz"_s;

// A file above this size is not taken into the note: it is no note, and reading it
// would hold the program up.
constexpr qint64 kMaxNoteFileBytes = 20 * 1024 * 1024;
constexpr int kColumnWidth = 105;
constexpr int kMargin = 12;

// Fills the list with from, from+step, ... up to to; for 250..1200 in steps of 50 that is 20
// entries. start is selected only if it is one of these values.
QComboBox* sizeList(QWidget* parent, const QString& name, int from, int to, int step, int start)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int v = from; v <= to; v += step)
        box->addItem(QString::number(v), v);
    box->setCurrentIndex(box->findData(start));
    return box;
}

QString askOpenPath(QWidget* parent, const QString& title)
{
    QFileDialog dialog(parent, title, QString(), kOeffnenFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // "All files" is preselected, so both .rtf and .txt files are listed at first.
    dialog.selectNameFilter(u"Alle Dateien (*)"_s);
    // Cancel, or no file chosen, gives an empty string, which AusDateiClick takes as "do nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// fontName may be empty; then the note keeps whatever font family it has.
TNotizboxForm::TNotizboxForm(Messages& messages, std::function<QString()> fontName,
                             QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_messages(messages)
    , m_fontName(std::move(fontName))
    , m_note(new QTextEdit(this))
    , m_fontSize(sizeList(this, u"FontComboBox"_s, 10, 20, 1, 12))
    , m_width(sizeList(this, u"FensterbreiteComboBox"_s, 250, 1200, 50, 400))
    , m_height(sizeList(this, u"FensterhoeheComboBox"_s, 350, 1000, 50, 350))
    , m_ownPrinter(std::make_unique<QPrinter>())
    , m_askSavePath([](QWidget* p, const QString& title) { return AskRtfSavePath(p, title); })
    , m_askOpenPath(askOpenPath)
{
    setObjectName(u"NotizboxForm"_s);
    setWindowTitle(kTitel);
    setModal(false);
    m_printer = m_ownPrinter.get();

    m_note->setObjectName(u"RichEdit1"_s);
    m_note->setFrameShape(QFrame::NoFrame);
    m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = m_note->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_note->setPalette(palette);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The label's buddy lets its Alt mnemonic move the focus to the list.
    auto addList = [this, column](const QString& caption, QComboBox* list) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(list);
        column->addWidget(label);
        column->addWidget(list);
    };
    addList(u"&Schriftgröße:"_s, m_fontSize);
    addList(u"Fenster&breite:"_s, m_width);
    addList(u"Fenster&höhe:"_s, m_height);
    column->addSpacing(6);
    // Each entry gives a button's caption, its object name and the slot its click calls.
    const struct {
        const char16_t* caption;
        const char* name;
        void (TNotizboxForm::*slot)();
    } commands[] = {{u"Drucken...", "DruckenBtn", &TNotizboxForm::DruckenClick},
                    {u"Speichern...", "SpeichernBtn", &TNotizboxForm::SpeichernClick},
                    {u"In Zwischenablage", "ZwischenablageBtn", &TNotizboxForm::ZwischenablageClick},
                    {u"Löschen", "LoeschenBtn", &TNotizboxForm::LoeschenClick}};
    for (const auto& c : commands) {
        TBitBtn2* b = CommandButton(column, QString::fromUtf16(c.caption), QString::fromLatin1(c.name));
        connect(b, &TBitBtn2::clicked, this, c.slot);
    }
    column->addSpacing(6);
    auto* insertLabel = new QLabel(u"Einfügen..."_s, this);
    insertLabel->setObjectName(u"EinfuegenLabel"_s);
    column->addWidget(insertLabel);
    connect(CommandButton(column, u"aus Datei..."_s, u"AusDateiBtn"_s), &TBitBtn2::clicked, this,
            &TNotizboxForm::AusDateiClick);
    connect(CommandButton(column, u"aus Zwischenablage"_s, u"AusZwischenablageBtn"_s),
            &TBitBtn2::clicked, this, &TNotizboxForm::AusZwischenablageClick);
    column->addStretch(1);
    m_close = CommandButton(column, u"Schließen"_s, u"SchliessenBtn"_s);
    // Escape closes the window like the button.
    m_close->SetCancel(true);
    // The window is only hidden, so the note's text survives until it is shown again.
    connect(m_close, &TBitBtn2::clicked, this, &QDialog::hide);

    auto* columnWidget = new QWidget(this);
    columnWidget->setObjectName(u"Panel1"_s);
    columnWidget->setLayout(column);
    columnWidget->setFixedWidth(kColumnWidth);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_note, 1);
    layout->addWidget(columnWidget);
    // The lists set the window's size exactly, even below what the column would like.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    // The slots are connected before the first apply, which then sets the starting values: 12 pt,
    // 400 by 350 pixels.
    connect(m_fontSize, &QComboBox::currentIndexChanged, this, [this] { applyFontSize(); });
    connect(m_width, &QComboBox::currentIndexChanged, this, [this] { applyWindowSize(); });
    connect(m_height, &QComboBox::currentIndexChanged, this, [this] { applyWindowSize(); });
    applyFontSize();
    applyWindowSize();
}

TNotizboxForm::~TNotizboxForm() = default;

void TNotizboxForm::setPrinter(QPrinter* printer)
{
    m_printer = printer ? printer : m_ownPrinter.get();
}

void TNotizboxForm::setSavePathAsker(PathAsker asker)
{
    m_askSavePath = std::move(asker);
}

void TNotizboxForm::setOpenPathAsker(PathAsker asker)
{
    m_askOpenPath = std::move(asker);
}

void TNotizboxForm::ShowNotizbox()
{
    // The first show is recognised by the window being hidden and still at the origin; a window
    // that was moved and hidden keeps its place.
    const bool first = !isVisible() && pos() == QPoint(0, 0);
    show();
    if (first && screen()) {
        // Centred on the screen the first time it is shown.
        move(screen()->availableGeometry().center() - rect().center());
    }
    activate();
    // The window comes to the front with the keys, so Escape closes it at once.
    raise();
    activateWindow();
}

void TNotizboxForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activate();
}

bool TNotizboxForm::event(QEvent* event)
{
    // Reapplied on every activation, not only when the window is shown.
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(event);
}

// Every activation: the look, the document's font, the size from the lists, the focus on
// "Schließen" and the window in front.
void TNotizboxForm::activate()
{
    ApplyDialogLook(this, BackgroundPicture::BackTeileImg3);
    if (m_fontName) {
        QFont font = m_note->document()->defaultFont();
        font.setFamily(m_fontName());
        m_note->document()->setDefaultFont(font);
        // The family is merged into every character, so text from a file or the clipboard with its
        // own family changes too.
        QTextCursor all(m_note->document());
        all.select(QTextCursor::Document);
        QTextCharFormat family;
        family.setFontFamilies({m_fontName()});
        all.mergeCharFormat(family);
    }
    applyWindowSize();
    m_close->setFocus();
    raise();
}

int TNotizboxForm::fontSize() const
{
    return m_fontSize->currentData().toInt();
}

void TNotizboxForm::applyFontSize()
{
    QFont font = m_note->document()->defaultFont();
    // The size goes both into the default font and, below, into every character, so runs with
    // their own size follow the list as well.
    font.setPointSize(fontSize());
    m_note->document()->setDefaultFont(font);
    QTextCursor all(m_note->document());
    all.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(fontSize());
    all.mergeCharFormat(size);
    // What is typed next takes the size too.
    QTextCharFormat typing = m_note->currentCharFormat();
    typing.setFontPointSize(fontSize());
    m_note->setCurrentCharFormat(typing);
}

void TNotizboxForm::applyWindowSize()
{
    // Both lists are read together, so a change in either one resizes the window to the pair.
    resize(m_width->currentData().toInt(), m_height->currentData().toInt());
}

void TNotizboxForm::DruckenClick()
{
    QPrintDialog dialog(m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(*m_printer);
}

void TNotizboxForm::PrintTo(QPrinter& printer) const
{
    printer.setDocName(kDruckjob);
    m_note->document()->print(&printer);
}

void TNotizboxForm::SpeichernClick()
{
    const QString path = m_askSavePath(this, kSpeichernTitel);
    if (path.isEmpty())
        return;
    // The RTF names the family the note is shown in: the callback's when it is set, or else the
    // document's default.
    const QString family = m_fontName ? m_fontName() : m_note->document()->defaultFont().family();
    // A failed write is reported with the path; the note itself is left unchanged.
    if (!WriteRtfFile(path, NoteAsRtf(*m_note->document(), family, fontSize())))
        m_messages.error(FileUnwritableMessage(path));
}

void TNotizboxForm::ZwischenablageClick()
{
    // Everything is selected and copied, then the selection is dropped so the note does not stay
    // highlighted.
    m_note->selectAll();
    m_note->copy();
    QTextCursor cursor = m_note->textCursor();
    cursor.clearSelection();
    m_note->setTextCursor(cursor);
}

void TNotizboxForm::LoeschenClick()
{
    if (m_messages.ask(kLoeschenFrage, Messages::Buttons::YesNo) == Messages::Answer::Yes)
        m_note->clear();
}

void TNotizboxForm::AusDateiClick()
{
    // The replace question appears only when the note already has text; answering no stops before
    // the file dialog.
    if (!m_note->document()->isEmpty() &&
        m_messages.ask(kErsetzenFrage, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    const QString path = m_askOpenPath(this, kOeffnenTitel);
    if (!path.isEmpty())
        LoadFile(path);
}

bool TNotizboxForm::LoadFile(const QString& path)
{
    QFile file(path);
    // A missing file and an unreadable one get different messages.
    if (!file.exists()) {
        m_messages.error(FileMissingMessage(path));
        return false;
    }
    // The size is checked before opening, so an oversized file is never read.
    if (file.size() > kMaxNoteFileBytes || !file.open(QIODevice::ReadOnly)) {
        m_messages.error(FileUnreadableMessage(path));
        return false;
    }
    // One byte more than the limit is read: a file that grew after the size check yields limit + 1
    // bytes and is rejected.
    const QByteArray bytes = file.read(kMaxNoteFileBytes + 1);
    if (bytes.size() > kMaxNoteFileBytes || file.error() != QFileDevice::NoError) {
        m_messages.error(FileUnreadableMessage(path));
        return false;
    }
    // The content decides the format, not the file extension.
    if (LooksLikeRtf(bytes))
        SetNoteContent(*m_note->document(), ReadRtf(bytes));
    else
        SetNotePlainText(*m_note->document(), DecodePlainText(bytes));
    // The note keeps the size chosen in the list where the file names none.
    QFont font = m_note->document()->defaultFont();
    font.setPointSize(fontSize());
    m_note->document()->setDefaultFont(font);
    // The cursor goes to the start, so the view opens at the top of the loaded text.
    m_note->moveCursor(QTextCursor::Start);
    return true;
}

void TNotizboxForm::AusZwischenablageClick()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Only the clipboard's plain text is inserted, at the cursor, replacing any selection.
    m_note->textCursor().insertText(text);
    m_note->setFocus();
}

} // namespace lw
