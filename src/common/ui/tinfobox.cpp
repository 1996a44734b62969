/*
 * Builds the program's fixed-size, always-on-top about box. It holds the application icon, the
 * title and version, a black rule, two pictures, a read-only scrolling text and a bottom strip
 * with one OK button. Every widget is placed by absolute geometry derived from the size constants,
 * so changing kInfoBoxWidth or kInfoBoxHeight moves the right-hand and lower parts with them. On
 * each show the box is centred with its frame and the dialog look is applied again.
 */
#include "tinfobox.h"

#include "common/aboutartwork.h"
#include "common/backgroundpictures.h"
#include "common/ui/dialoglook.h"
#include "common/ui/infowindowtexts.h"
#include "common/ui/screenfit.h"
#include "common/ui/tbitbtn2.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTextEdit>

namespace lw {
namespace {

constexpr int kInfoBoxWidth = 658;
constexpr int kInfoBoxHeight = 414;
constexpr int kBottomPanel = 52;

QFont arial(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* pictureLabel(QWidget* parent, const QImage& image, const QRect& geometry,
                     const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap::fromImage(image));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TInfoBox::TInfoBox(const QString& programTitle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(texts::kInfo);
    setModal(true);
    setFixedSize(kInfoBoxWidth, kInfoBoxHeight);
    SetPanelColour(this, dialogColours().contentFace);
    ApplyDialogLook(this, BackgroundPicture::BackTeileImg4);

    const QIcon appIcon = QApplication::windowIcon();
    // The application's window icon is preferred; the program's own icon image at 48 pixels is
    // used only when none is set.
    const QImage icon = appIcon.isNull() ? ProgramIconImage(48) : appIcon.pixmap(48, 48).toImage();
    pictureLabel(this, icon, QRect(24, 20, 48, 48), QStringLiteral("IconImg"));

    // The title shown is programTitle with every occurrence of texts::kAmWhiteboard removed.
    m_title = new QLabel(QString(programTitle).remove(texts::kAmWhiteboard), this);
    m_title->setObjectName(QStringLiteral("TitelLabel"));
    m_title->setFont(arial(15, true));
    m_title->setWordWrap(true);
    // Title and version run from x = 88 to 24 pixels short of the right edge, a width of 658 − 88
    // − 24 = 546. The title is bottom-aligned, so a one-line title sits just above the version.
    m_title->setGeometry(88, 18, kInfoBoxWidth - 88 - 24, 40);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    m_version = new QLabel(texts::kVersion + QStringLiteral(LERNWERK_VERSION), this);
    m_version->setObjectName(QStringLiteral("VersLab"));
    m_version->setFont(arial(11));
    m_version->setGeometry(88, 60, kInfoBoxWidth - 88 - 24, 16);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("TitelLinie"));
    rule->setGeometry(24, 86, kInfoBoxWidth - 48, 2);
    SetPanelColour(rule, Qt::black);

    pictureLabel(this, AboutBoardPicture(), QRect(24, 102, 112, 104), QStringLiteral("Bild1"));
    pictureLabel(this, AboutWorksheetPicture(), QRect(24, 218, 112, 104), QStringLiteral("Bild2"));

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("InfoMemo"));
    m_text->setReadOnly(true);
    m_text->setFont(arial(12));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFrameShape(QFrame::NoFrame);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, QColor(81, 81, 78));
    palette.setColor(QPalette::Base, dialogColours().contentFace);
    m_text->setPalette(palette);
    m_text->setPlainText(texts::kUeberText);
    // The text area reaches from y = 102 down to 12 pixels above the bottom strip. That makes it
    // 414 − 52 − 102 − 12 = 248 pixels high and 658 − 152 − 24 = 482 pixels wide.
    m_text->setGeometry(152, 102, kInfoBoxWidth - 152 - 24, kInfoBoxHeight - kBottomPanel - 102 - 12);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("UntenPan"));
    SetPanelColour(bottom, dialogColours().margin);
    bottom->setGeometry(0, kInfoBoxHeight - kBottomPanel, kInfoBoxWidth, kBottomPanel);
    // Kind OK: the default button, and its click accepts the window.
    auto* ok = new TBitBtn2(BitBtnKind::OK, bottom);
    ok->setText(texts::kOk);
    ok->setObjectName(QStringLiteral("OkBtn"));
    // The 90 × 26 button is centred in the strip at x = (658 − 90) / 2 = 284 and y = (52 − 26) / 2
    // = 13.
    ok->setGeometry((kInfoBoxWidth - 90) / 2, (kBottomPanel - 26) / 2, 90, 26);
    ApplyDialogLook(this, BackgroundPicture::BackTeileImg4);
}

void TInfoBox::showEvent(QShowEvent* event)
{
    // The box is centred on every show, using the frame geometry as it is known at that moment.
    CentreFrameOnScreen(this);
    ApplyDialogLook(this, BackgroundPicture::BackTeileImg4);
    QDialog::showEvent(event);
}

} // namespace lw
