/*
 * Implements the dialog command button as a push button painted entirely by hand. Its face is a
 * slice of a strip of state pictures, stretched over the button and cached; its caption has a
 * shadow and shrinks to fit; a frame and a focus rectangle mark it while it is active. Choosing a
 * kind sets the caption, face, default and cancel flags and a dialog result. A click then runs the
 * kind's action: it calls the shared help handler, closes the window, or ends the enclosing dialog
 * with that result. Setters that change the face drop the cached image, and preparedFace rebuilds
 * it on the next paint.
 */
#include "tbitbtn2.h"

#include "common/ui/captionfit.h"

#include <QApplication>
#include <QDialog>
#include <qdrawutil.h>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace lw {
namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
const QColor kDisabledCaption(128, 128, 128);

// A single handler is shared by all buttons and kept in a function-local static; it stays empty
// until SetHelpHandler sets it.
std::function<void(QWidget*)>& HelpHandler()
{
    static std::function<void(QWidget*)> handler;
    return handler;
}

// Pixels of the face's transparent colour, taken from its bottom-left pixel, become
// see-through.
QImage WithTransparentColour(const QImage& face)
{
    QImage result = face.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    // The key colour is compared with alpha masked off, so pixels match on colour alone and become
    // fully transparent, with all channels zero.
    const QRgb key = result.pixel(0, result.height() - 1) & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
        }
    }
    return result;
}

} // namespace

TBitBtn2::TBitBtn2(QWidget* parent)
    : QPushButton(parent)
    , m_color(palette().color(QPalette::Button))
    , m_selColor(palette().color(QPalette::Highlight))
{
    connect(this, &QAbstractButton::clicked, this, &TBitBtn2::clickedAsKind);
    // A default button's frame depends on where the focus is in its window.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (isDefault())
            update();
    });
}

TBitBtn2::TBitBtn2(BitBtnKind kind, QWidget* parent)
    : TBitBtn2(parent)
{
    SetKind(kind);
}

TBitBtn2::TBitBtn2(const QString& caption, QWidget* parent)
    : TBitBtn2(parent)
{
    setText(caption);
}

void TBitBtn2::SetHelpHandler(std::function<void(QWidget* origin)> handler)
{
    HelpHandler() = std::move(handler);
}

void TBitBtn2::SetGlyph(const QImage& glyph)
{
    m_glyph = glyph;
    forgetFace();
}

bool TBitBtn2::SetNumGlyphs(int count)
{
    if (count < 1 || count > 4)
        return false;
    m_numGlyphs = count;
    forgetFace();
    return true;
}

void TBitBtn2::SetKind(BitBtnKind kind)
{
    m_kind = kind;
    const BitBtnKindInfo& info = KindInfo(kind);
    setDefault(info.isDefault);
    SetCancel(info.isCancel);
    m_modalResult = info.modalResult;
    if (kind == BitBtnKind::Custom)
        return;
    setText(info.caption);
    m_glyph = StandardFace(kind);
    m_numGlyphs = kStandardFaceCount;
    forgetFace();
}

void TBitBtn2::SetCancel(bool on)
{
    // The guard ensures at most one Escape shortcut exists. The shortcut is a child of the button,
    // so it is destroyed along with the button.
    if (on == Cancel())
        return;
    if (on) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QAbstractButton::click,
                                 Qt::WindowShortcut);
    } else {
        delete m_escape;
        m_escape = nullptr;
    }
}

bool TBitBtn2::SetMargin(int margin)
{
    if (margin < -1)
        return false;
    change(m_margin, margin);
    return true;
}

void TBitBtn2::SetTransparent(bool on)
{
    m_transparent = on;
    forgetFace();
}

void TBitBtn2::SetChecked(bool on)
{
    m_checked = on;
    forgetFace();
}

void TBitBtn2::SetSelColor(const QColor& colour)
{
    m_selColor = colour;
    forgetFace();
}

bool TBitBtn2::IsActive() const
{
    if (hasFocus())
        return true;
    if (!isDefault())
        return false;
    const QWidget* focus = window()->focusWidget();
    return focus && !qobject_cast<const QAbstractButton*>(focus);
}

PlacedCaption TBitBtn2::ShownCaption() const
{
    // The caption area is the button less 2 pixels on each side. While the button is pressed it
    // shifts by one pixel, so the caption moves with the sunken face; a 90 × 26 button gives an 86
    // × 22 area at (2, 2).
    QRect area(2, 2, width() - 4, height() - 4);
    if (isDown())
        area.translate(1, 1);
    const CaptionFitRules rules = ButtonFitRules();
    return PlaceCaption(text(), font(), area, kCaptionFlags, TextLayout::Top, &rules);
}

void TBitBtn2::clickedAsKind()
{
    // The kind actions do not exclude each other: a Help or Close button that also carries a
    // dialog result still ends its dialog below.
    if (m_kind == BitBtnKind::Help && HelpHandler())
        HelpHandler()(this);
    if (m_kind == BitBtnKind::Close)
        window()->close();
    auto* dialog = qobject_cast<QDialog*>(window());
    if (!dialog || m_modalResult == kNoModalResult)
        return;
    // accept and reject are the dialog's own, which may check its entries first.
    if (m_modalResult == QDialog::Accepted)
        dialog->accept();
    else if (m_modalResult == QDialog::Rejected)
        dialog->reject();
    else
        dialog->done(m_modalResult);
}

void TBitBtn2::keyPressEvent(QKeyEvent* event)
{
    // Masking the keypad flag makes keypad Enter count as unmodified, the same as Return.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

int TBitBtn2::glyphState() const
{
    // Gives the index into the glyph strip: 0 for up, 1 for disabled, 2 for down; the fourth face
    // is never chosen here. An index at or beyond NumGlyphs falls back to 0, so with two glyphs a
    // pressed button shows the up face.
    const int state = !isEnabled() ? 1 : isDown() ? 2 : 0;
    return state < m_numGlyphs ? state : 0;
}

void TBitBtn2::forgetFace()
{
    m_face = {};
    m_faceState = -1;
    update();
}

const QImage& TBitBtn2::preparedFace()
{
    // The face is stretched to the button less 3 pixels in each direction, so a 90 × 26 button
    // gets an 87 × 23 face.
    const QSize size(width() - 3, height() - 3);
    const int state = glyphState();
    if (m_glyph.isNull() || size.isEmpty()) {
        m_face = {};
        return m_face;
    }
    // The cache is keyed by size and state. Resizing the button or pressing it rebuilds the face,
    // while other repaints reuse it.
    if (!m_face.isNull() && m_faceSize == size && m_faceState == state)
        return m_face;

    // Each state's picture is an equal slice of the strip, and any leftover columns are dropped. A
    // 120-pixel strip with 4 glyphs gives 30-pixel slices, and the down face starts at x = 60.
    const int glyphWidth = m_glyph.width() / m_numGlyphs;
    QImage glyph = m_glyph.copy(state * glyphWidth, 0, glyphWidth, m_glyph.height());
    if (m_transparent)
        glyph = WithTransparentColour(glyph);
    m_face = glyph.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // SourceAtop at half opacity tints only the face's opaque pixels, so transparent parts still
    // show the button colour.
    if (m_checked) {
        QPainter tint(&m_face);
        tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        tint.setOpacity(0.5);
        tint.fillRect(m_face.rect(), m_selColor);
    }
    m_faceSize = size;
    m_faceState = state;
    return m_face;
}

void TBitBtn2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width(), h = height();
    const bool active = IsActive();
    QRect frame = rect();
    if (active) {
        // The system's window-frame colour, black on the usual palettes.
        DrawFrame(painter, frame, palette().color(QPalette::Shadow));
        frame.adjust(1, 1, -1, -1);
    }
    if (isDown()) {
        const QRect sunken = rect().adjusted(1, 1, -1, -1);
        painter.fillRect(sunken, m_color);
        DrawFrame(painter, sunken, palette().color(QPalette::Dark));
    } else {
        QPalette framePalette = palette();
        if (!isEnabled())
            framePalette.setCurrentColorGroup(QPalette::Disabled);
        const QBrush fill(m_color);
        qDrawWinButton(&painter, frame, framePalette, false, &fill);
    }

    if (const QImage& face = preparedFace(); !face.isNull()) {
        // With Style3D 1 the face is drawn from one pixel in and shows (w−3) × (h−3) of it. Any
        // other value starts two pixels in and clips to (w−4) × (h−4). In both cases Margin shifts
        // the face to the right.
        const bool outer = m_style3D == 1;
        QPoint at = outer ? QPoint(m_margin + 1, 1) : QPoint(m_margin + 2, 2);
        const QSize visible = outer ? QSize(w - 3, h - 3) : QSize(w - 4, h - 4);
        if (isDown())
            at += QPoint(1, 1);
        painter.drawImage(at, face, QRect(QPoint(0, 0), visible));
    }

    const PlacedCaption caption = ShownCaption();
    painter.setFont(caption.font);
    // An enabled caption is drawn first in black, offset by Shadow pixels as its shadow, and then
    // in the button text colour on top. A disabled caption gets a white copy one pixel down and
    // right under the grey text.
    if (isEnabled()) {
        painter.setPen(Qt::black);
        painter.drawText(caption.rect.translated(m_shadow, m_shadow), kCaptionFlags, caption.text);
        painter.setPen(palette().color(QPalette::ButtonText));
    } else {
        painter.setPen(Qt::white);
        painter.drawText(caption.rect.translated(1, 1), kCaptionFlags, caption.text);
        painter.setPen(kDisabledCaption);
    }
    painter.drawText(caption.rect, kCaptionFlags, caption.text);

    // The focus rectangle lies 3 pixels inside the edge, which keeps it clear of the one-pixel
    // active frame and the button bevel.
    if (active)
        DrawFocusRectangle(painter, rect().adjusted(3, 3, -3, -3),
                           palette().color(QPalette::ButtonText));
}

} // namespace lw
