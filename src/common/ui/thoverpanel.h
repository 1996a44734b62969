#pragma once

#include "common/ui/controlpainting.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QWidget>

namespace lw {

// The large panel buttons of the main window and the tool bars: a panel that lights up
// under the mouse, shows a checked state and fits its caption into its area. Every
// setter redraws the panel.
class THoverPanel : public QWidget {
    Q_OBJECT
public:
    // The outer bevel: none, or a raised 3-D frame BevelWidth pixels wide.
    enum class Bevel { None, Raised };

    explicit THoverPanel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { assign(m_caption, caption); }
    // Horizontal place of the caption: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment) { assign(m_alignment, alignment); }
    TextLayout Layout() const { return m_layout; }
    void SetLayout(TextLayout layout) { assign(m_layout, layout); }

    QColor NormColor() const { return m_normColor; }
    void SetNormColor(const QColor& colour) { assign(m_normColor, colour); }
    QColor HoverColor() const { return m_hoverColor; }
    void SetHoverColor(const QColor& colour) { assign(m_hoverColor, colour); }
    QColor CheckColor() const { return m_checkColor; }
    void SetCheckColor(const QColor& colour) { assign(m_checkColor, colour); }
    bool HoverActive() const { return m_hoverActive; }
    void SetHoverActive(bool active) { assign(m_hoverActive, active); }

    bool Checked() const { return m_checked; }
    // Also sets the caption colour to CheckFontColor or NormFontColor and, with
    // CheckFontBold, makes the caption bold or plain.
    void SetChecked(bool checked);
    QColor NormFontColor() const { return m_normFontColor; }
    void SetNormFontColor(const QColor& colour) { assign(m_normFontColor, colour); }
    QColor CheckFontColor() const { return m_checkFontColor; }
    void SetCheckFontColor(const QColor& colour) { assign(m_checkFontColor, colour); }
    bool CheckFontBold() const { return m_checkFontBold; }
    void SetCheckFontBold(bool bold) { assign(m_checkFontBold, bold); }
    bool XPCheck() const { return m_xpCheck; }
    void SetXPCheck(bool xp) { assign(m_xpCheck, xp); }
    // The caption's colour as drawn.
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& colour) { assign(m_fontColor, colour); }

    QColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(const QColor& colour) { assign(m_borderColor, colour); }
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width) { assign(m_borderWidth, width); }
    Bevel BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(Bevel bevel) { assign(m_bevelOuter, bevel); }
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width) { assign(m_bevelWidth, width); }
    QMargins Padding() const { return m_padding; }
    void SetPadding(const QMargins& padding) { assign(m_padding, padding); }

    bool FontAutoSize() const { return m_fontAutoSize; }
    void SetFontAutoSize(bool on) { assign(m_fontAutoSize, on); }
    int MinFontSize() const { return m_minFontSize; }
    void SetMinFontSize(int points) { assign(m_minFontSize, points); }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on) { assign(m_wordWrap, on); }

    QImage Bitmap() const { return m_bitmap; }
    void SetBitmap(const QImage& bitmap);
    int BitmapLeft() const { return m_bitmapLeft; }
    void SetBitmapLeft(int left) { assign(m_bitmapLeft, left); }
    int BitmapTop() const { return m_bitmapTop; }
    void SetBitmapTop(int top) { assign(m_bitmapTop, top); }
    // A centred picture sits in the middle of the panel at any size; BitmapLeft and
    // BitmapTop are not used then.
    bool BitmapCentred() const { return m_bitmapCentred; }
    void SetBitmapCentred(bool centred) { assign(m_bitmapCentred, centred); }
    // Where the picture is drawn now.
    QRect BitmapRect() const;

    // The colour the panel shows now: hovered, checked or normal.
    QColor PanelColor() const;
    // Whether the panel takes part in the tab order (and so takes the focus on a click).
    bool TabStop() const;
    void SetTabStop(bool on);

    // The caption as it is drawn now: fitted (with FontAutoSize) and placed.
    PlacedCaption ShownCaption() const;

    QSize sizeHint() const override;

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
    }
    QRect insideBorder() const;
    QRect innerArea() const;
    void drawBevel(QPainter& painter) const;
    void drawCheckMark(QPainter& painter) const;

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    TextLayout m_layout = TextLayout::Center;
    QColor m_normColor;
    QColor m_hoverColor = QColor(255, 255, 0);
    QColor m_checkColor = Qt::white;
    bool m_hoverActive = true;
    bool m_hovered = false;
    bool m_checked = false;
    QColor m_normFontColor = Qt::black;
    QColor m_checkFontColor = Qt::black;
    bool m_checkFontBold = false;
    bool m_xpCheck = true;
    QColor m_fontColor = Qt::black;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 0;
    Bevel m_bevelOuter = Bevel::Raised;
    int m_bevelWidth = 1;
    QMargins m_padding;
    bool m_fontAutoSize = false;
    int m_minFontSize = 7;
    bool m_wordWrap = false;
    QImage m_bitmap;
    int m_bitmapLeft = 0;
    int m_bitmapTop = 0;
    bool m_bitmapCentred = false;
    bool m_pressed = false;
};

} // namespace lw
