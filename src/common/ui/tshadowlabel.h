#pragma once

#include "common/ui/controlpainting.h"

#include <QColor>
#include <QWidget>

namespace lw {

// A label whose text has a shadow and is fitted into the label: "|" in the caption
// breaks the line, the font shrinks down to 7 points and then whole words give way to
// " ...". The text colour is the palette's window text.
class TShadowLabel : public QWidget {
    Q_OBJECT
public:
    explicit TShadowLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { change(m_caption, caption); }
    // Horizontal place of the text: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment) { change(m_alignment, alignment); }
    TextLayout Layout() const { return m_layout; }
    void SetLayout(TextLayout layout) { change(m_layout, layout); }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on) { change(m_wordWrap, on); }
    // A label that sizes itself to its text never shrinks or cuts the text.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on) { change(m_autoSize, on); }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on) { change(m_transparent, on); }
    QColor Color() const { return m_color; }
    void SetColor(const QColor& colour) { change(m_color, colour); }
    int Shadow() const { return m_shadow; }
    void SetShadow(int pixels) { change(m_shadow, pixels); }
    QColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(const QColor& colour) { change(m_shadowColor, colour); }

    // The caption with its line breaks, as measured and drawn.
    QString ShownText() const;
    // The text as it is drawn now: fitted (unless the label sizes itself) and placed.
    PlacedCaption ShownCaption() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <typename T> void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        refit();
    }
    void refit();

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    TextLayout m_layout = TextLayout::Top;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    bool m_transparent = false;
    QColor m_color;
    int m_shadow = 1;
    QColor m_shadowColor = Qt::black;
};

} // namespace lw
