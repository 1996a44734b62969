/*
 * Shows an info text as a rendered picture in a scroll area, inside a non-modal, always-on-top
 * tool window that is sized to the text and placed at the top right of a given main window.
 * ShowInfoText splits the text into source lines, builds the plain lines from them, renders the
 * picture and fits the window to it. Printing, saving as RTF and copying to the clipboard all use
 * the plain lines, not the picture. An event filter, installed at construction on the dialog and
 * on each child that exists then, turns Page Up/Down, the wheel and left-button dragging on the
 * picture into movements of the vertical scroll bar. The printer, the save-path asker and the
 * message sink start as objects the window owns, and the setters can swap in others.
 */
#include "tinfoboxform.h"

#include "common/backgroundpictures.h"
#include "common/infotext.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/infowindowtexts.h"
#include "common/ui/rtfsavedialog.h"
#include "platform/ui/qtmessages.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lw {
namespace {

constexpr int kWidth = 467;
constexpr int kDesignHeight = 331;
constexpr int kDesignTextHeight = 299;
constexpr int kButtonStrip = 34;        // below the text: the buttons and their margin
constexpr int kMaxWindowHeight = 566;   // with the frame
constexpr int kScrollBarAllowance = 30; // the text stays clear of the scroll bar
constexpr int kEdgeDistance = 6;        // from the main window's top and right edges
// Pixels per single step of the scroll bar. Page Up/Down move one step; a wheel notch moves
// wheelScrollLines steps, which is 60 pixels at Qt's default of 3 lines.
constexpr int kScrollStep = 20;

} // namespace

// m_printer and m_messages point at the owned objects, which the header declares before them, so
// those objects already exist here. The setters fall back to the same objects when given null.
TInfoboxForm::TInfoboxForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ownPrinter(std::make_unique<QPrinter>())
    , m_printer(m_ownPrinter.get())
    , m_askSavePath([](QWidget* p, const QString& title) { return AskRtfSavePath(p, title); })
    , m_boxes(std::make_unique<QtMessages>(this))
    , m_messages(m_boxes.get())
{
    setObjectName(QStringLiteral("InfoboxForm"));
    setWindowTitle(texts::kInformation);
    setModal(false);
    resize(kWidth, kDesignHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_textPanel = new QWidget(this);
    m_textPanel->setObjectName(QStringLiteral("Panel1"));
    SetPanelColour(m_textPanel, dialogColours().whiteFace);
    auto* panelLayout = new QVBoxLayout(m_textPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(m_textPanel);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label keeps the picture's own size, so the scroll range is the picture height minus the
    // viewport height.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollBox->verticalScrollBar()->setSingleStep(kScrollStep);
    m_scrollBox->verticalScrollBar()->setTracking(true);
    SetPanelColour(m_scrollBox->viewport(), dialogColours().whiteFace);
    // The label is created without a parent; setWidget makes the scroll area its owner.
    m_textImage = new QLabel;
    m_textImage->setObjectName(QStringLiteral("TextImg"));
    m_textImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scrollBox->setWidget(m_textImage);
    panelLayout->addWidget(m_scrollBox);
    // This is only the starting height; fitToText replaces it once a text is shown.
    m_textPanel->setFixedHeight(kDesignTextHeight);
    layout->addWidget(m_textPanel, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 4, 6, 4);
    TBitBtn2* print = CommandButton(row, texts::kDrucken, QStringLiteral("DruckenBtn"));
    TBitBtn2* save = CommandButton(row, texts::kSpeichern, QStringLiteral("SpeichernBtn"));
    TBitBtn2* copy = CommandButton(row, texts::kInZwischenablage, QStringLiteral("KopierenBtn"));
    // The stretch pushes Close to the right edge, away from the three commands.
    row->addStretch(1);
    m_close = CommandButton(row, texts::kSchliessen, QStringLiteral("SchliessenBtn"));
    layout->addLayout(row);

    connect(print, &TBitBtn2::clicked, this, &TInfoboxForm::DruckenClick);
    connect(save, &TBitBtn2::clicked, this, &TInfoboxForm::SpeichernClick);
    connect(copy, &TBitBtn2::clicked, this, &TInfoboxForm::ZwischenablageClick);
    // reject only hides the dialog and does not delete it, so the last text stays until
    // ShowInfoText is called again.
    connect(m_close, &TBitBtn2::clicked, this, &QDialog::reject);

    // Page Up and Page Down scroll the text wherever the focus is.
    const QList<QWidget*> children = findChildren<QWidget*>();
    // Widgets created after this point get no filter and handle Page Up/Down themselves.
    for (QWidget* child : children)
        child->installEventFilter(this);
    installEventFilter(this);
    ApplyDialogLook(this, BackgroundPicture::BackTeileImg3);
}

TInfoboxForm::~TInfoboxForm() = default;

void TInfoboxForm::ShowInfoText(const QString& text, const QString& fontFamily,
                                const QWidget* mainWindow)
{
    m_sourceLines = SplitInfoLines(text);
    // Rebuilt here and not only when the window appears: a new text may arrive while
    // the window is still open.
    m_plainLines = InfoPlainLines(m_sourceLines);
    // The text area spans the window's width whether or not it has been laid out yet.
    const int pictureWidth = kWidth - kScrollBarAllowance;
    const QImage picture =
        RenderInfoText(m_sourceLines, fontFamily, pictureWidth, dialogColours().whiteFace);
    m_textImage->setPixmap(QPixmap::fromImage(picture));
    // With a non-resizable scroll widget, the label must be resized by hand, or the scroll range
    // would not follow the new picture.
    m_textImage->resize(picture.size());

    m_textHeight = picture.height();
    m_mainWindow = mainWindow;
    // Before the first show the frame height reads as 0, so this pass sizes only the client area;
    // the second pass after show() corrects it.
    fitToText();
    // A new text always starts at the top, even if the window was open and scrolled.
    m_scrollBox->verticalScrollBar()->setValue(0);
    show();
    // The frame is known only once the window is on screen.
    fitToText();
    raise();
    activateWindow();
}

void TInfoboxForm::fitToText()
{
    // The frame is the outer height minus the client height; it is 0 while the window has no
    // native frame.
    const int frame = frameGeometry().height() - height();
    // The whole window, frame included, may not exceed 566 pixels. With a 30-pixel frame and an
    // 800-pixel picture, the client is min(536, 834) = 536 and the text panel 502, so the picture
    // scrolls. With a 200-pixel picture, the client is 234 and the panel exactly 200.
    const int clientHeight = std::min(kMaxWindowHeight - frame, m_textHeight + kButtonStrip);
    m_textPanel->setFixedHeight(clientHeight - kButtonStrip);
    setFixedSize(kWidth, clientHeight);
    if (m_mainWindow) {
        const QRect main = m_mainWindow->frameGeometry();
        const int frameWidth = frameGeometry().width() - width();
        // The right edge of the outer frame is placed 6 pixels inside the main window's right
        // edge. With the main window at x = 100, 1000 wide, and a 16-pixel side frame: 100 + 1000
        // - 483 - 6 = 611.
        move(main.x() + main.width() - (kWidth + frameWidth) - kEdgeDistance,
             main.y() + kEdgeDistance);
    }
}

void TInfoboxForm::setPrinter(QPrinter* printer)
{
    // Null restores the window's own printer instead of leaving the pointer dangling.
    m_printer = printer ? printer : m_ownPrinter.get();
}

void TInfoboxForm::setSavePathAsker(SavePathAsker asker)
{
    m_askSavePath = std::move(asker);
}

void TInfoboxForm::setMessages(Messages* messages)
{
    m_messages = messages ? messages : m_boxes.get();
}

void TInfoboxForm::DruckenClick()
{
    // The dialog edits the printer object itself, so the chosen settings remain for the next
    // print, and for the main window too when its printer was set.
    QPrintDialog dialog(m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintPlainCopy(*m_printer);
}

void TInfoboxForm::PrintPlainCopy(QPrinter& printer) const
{
    QTextDocument document;
    // The printout is plain text in Arial 11, whatever font the picture was rendered in.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    document.setDefaultFont(font);
    document.setPlainText(m_plainLines.join(u'\n'));
    printer.setDocName(texts::kInfotextJob);
    document.print(&printer);
}

void TInfoboxForm::SpeichernClick()
{
    const QString path = m_askSavePath(this, texts::kInfotextSpeichern);
    // An empty path means the user cancelled, so no error message is shown.
    if (path.isEmpty())
        return;
    if (!SavePlainCopy(path))
        m_messages->error(texts::DateiNichtGeschrieben(path));
}

bool TInfoboxForm::SavePlainCopy(const QString& path) const
{
    return WriteRtfFile(path, InfoPlainRtf(m_plainLines));
}

void TInfoboxForm::ZwischenablageClick()
{
    // QClipboard takes ownership of the mime data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(m_plainLines.join(u'\n'));
    // Both formats are offered, so the receiving program can pick plain text or RTF.
    data->setData(QStringLiteral("text/rtf"), InfoPlainRtf(m_plainLines).toRtf());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TInfoboxForm::scrollBySteps(int steps)
{
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    // QScrollBar clamps the value to its range, so steps past either end stop at the top or the
    // bottom.
    bar->setValue(bar->value() + steps * bar->singleStep());
}

bool TInfoboxForm::eventFilter(QObject* watched, QEvent* event)
{
    // Page keys are handled before the watched-object check, so they work whichever child has the
    // focus; returning true keeps them from the focus widget.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            scrollBySteps(key == Qt::Key_PageDown ? 1 : -1);
            return true;
        }
    }
    if (watched == m_textImage)
        return textImageEvent(event);
    return QDialog::eventFilter(watched, event);
}

bool TInfoboxForm::textImageEvent(QEvent* event)
{
    QScrollBar* bar = m_scrollBox->verticalScrollBar();
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A negative y delta is the wheel turned toward the user, which scrolls down by the
        // system's number of lines.
        const int steps = QApplication::wheelScrollLines();
        scrollBySteps(wheel->angleDelta().y() < 0 ? steps : -steps);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        // Global coordinates are used because the label moves under the mouse while it scrolls;
        // local coordinates would shift with it.
        m_dragMouseY = mouse->globalPosition().y();
        m_dragScroll = bar->value();
        m_textImage->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_dragging || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const qreal mouseY = mouse->globalPosition().y();
        // Moving the mouse up by 10 pixels raises the value by 10, so the text follows the hand
        // like paper.
        bar->setValue(m_dragScroll + qRound(m_dragMouseY - mouseY));
        // Whatever the range cut off is forgotten, so moving back scrolls at once.
        m_dragScroll = bar->value();
        m_dragMouseY = mouseY;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // A release that ends no drag, or comes from another button, is left for the label.
        if (!m_dragging || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        m_dragging = false;
        m_textImage->unsetCursor();
        return true;
    }
    default:
        return false;
    }
}

void TInfoboxForm::showEvent(QShowEvent* event)
{
    // The look is applied again on every show, not only at construction.
    ApplyDialogLook(this, BackgroundPicture::BackTeileImg3);
    QDialog::showEvent(event);
    // Each time the window appears, keyboard focus lands on Close.
    m_close->setFocus();
}

void TInfoboxForm::hideEvent(QHideEvent* event)
{
    m_scrollBox->verticalScrollBar()->setValue(0);
    // A drag cut off by hiding never receives its release; without this, the closed-hand cursor
    // would stay and the next move with the button held would scroll.
    if (m_dragging) {
        m_dragging = false;
        m_textImage->unsetCursor();
    }
    QDialog::hideEvent(event);
}

void TInfoboxForm::changeEvent(QEvent* event)
{
    // Each time the window becomes active again, the look is reapplied and Close takes the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ApplyDialogLook(this, BackgroundPicture::BackTeileImg3);
        m_close->setFocus();
    }
    QDialog::changeEvent(event);
}

} // namespace lw
