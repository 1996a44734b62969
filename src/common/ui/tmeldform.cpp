/*
 * Shows short progress lines in a small, fixed-size, always-on-top window centred on the screen
 * while a long loop runs. As a ProgressReporter, start records the count and resets the current
 * item, step records the item number, and both pass the text on to ShowProgress; finished hides
 * the window. Showing and hiding both repaint and process pending events themselves, because the
 * loop keeps the event loop from running.
 */
#include "tmeldform.h"

#include "common/backgroundpictures.h"
#include "common/ui/dialoglook.h"
#include "common/ui/infowindowtexts.h"
#include "common/ui/screenfit.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace lw {
namespace {

constexpr int kMeldWidth = 382;
constexpr int kMeldHeight = 108;
constexpr int kMeldMargin = 16;

} // namespace

TMeldForm::TMeldForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MeldForm"));
    setWindowTitle(texts::kInformation);
    setFixedSize(kMeldWidth, kMeldHeight);
    // Appearing does not activate the window, so the focus stays where the loop's window had it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMeldMargin, kMeldMargin, kMeldMargin, kMeldMargin);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("InfoLab"));
    // Progress lines name documents and folders: plain text.
    m_info->setTextFormat(Qt::PlainText);
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setWordWrap(false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    m_info->setFont(font);
    QPalette palette = m_info->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    // The disabled colour is also black, because setEnabled(false) below would otherwise draw the
    // text greyed.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    m_info->setPalette(palette);
    layout->addWidget(m_info);

    ApplyDialogLook(this, BackgroundPicture::BackTeileImg4);
    // Disabled as a whole: a click on it must not reach the loop's window underneath
    // through it, nor take the focus from there.
    setEnabled(false);
}

void TMeldForm::ShowProgress(const QString& text)
{
    // Each "|" becomes a line break: "Datei 3|Ordner" shows as two centred lines.
    m_info->setText(QString(text).replace(u'|', u'\n'));
    if (!isVisible()) {
        // The window is centred only when it first appears; later calls keep its position.
        CentreFrameOnScreen(this);
        show();
    }
    // repaint draws at once instead of scheduling a paint that the busy loop would never reach.
    repaint();
    QCoreApplication::processEvents();
}

void TMeldForm::HideProgress()
{
    hide();
    // The owner is repainted so that the area the window covered is redrawn before the loop goes
    // on.
    if (QWidget* owner = parentWidget())
        owner->repaint();
    QCoreApplication::processEvents();
}

void TMeldForm::start(const QString& text, int count)
{
    m_count = count;
    m_current = 0;
    ShowProgress(text);
}

void TMeldForm::step(int n, const QString& text)
{
    m_current = n;
    ShowProgress(text);
}

void TMeldForm::finished()
{
    HideProgress();
}

QString TMeldForm::shownText() const
{
    return m_info->text();
}

} // namespace lw
