#pragma once

#include "common/ui/bitbtnkinds.h"
#include "common/ui/controlpainting.h"

#include <functional>
#include <QColor>
#include <QImage>
#include <QPushButton>

class QShortcut;

namespace lw {

// Every command button of the dialogs: a push button whose face is a picture stretched
// over it and whose caption has a shadow and shrinks to fit the width. Enter on the
// focused button clicks it; a click gives the button's dialog result to its dialog.
class TBitBtn2 : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn2(QWidget* parent = nullptr);
    explicit TBitBtn2(BitBtnKind kind, QWidget* parent = nullptr);
    explicit TBitBtn2(const QString& caption, QWidget* parent = nullptr);

    // The face picture; with NumGlyphs > 1 one face per state side by side: up,
    // disabled, down, exclusive. A state without its own face uses the first.
    QImage Glyph() const { return m_glyph; }
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const { return m_numGlyphs; }
    // Refuses counts outside 1..4.
    bool SetNumGlyphs(int count);

    // Choosing a kind brings its caption, default and cancel flags, dialog result and
    // standard face; Custom keeps caption and face.
    BitBtnKind Kind() const { return m_kind; }
    void SetKind(BitBtnKind kind);
    // Escape in the window clicks the button.
    bool Cancel() const { return m_escape != nullptr; }
    void SetCancel(bool on);
    // The result a click gives the dialog the button sits in; kNoModalResult for none.
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    QColor Color() const { return m_color; }
    void SetColor(const QColor& colour) { change(m_color, colour); }
    int Shadow() const { return m_shadow; }
    void SetShadow(int pixels) { change(m_shadow, pixels); }
    // 1 places the face one pixel further out.
    int Style3D() const { return m_style3D; }
    void SetStyle3D(int style) { change(m_style3D, style); }
    int Margin() const { return m_margin; }
    // Refuses margins below -1.
    bool SetMargin(int margin);
    // The colour of the face's bottom-left pixel shows the button colour through.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    // A checked button shows its face blended half and half with SelColor.
    bool Checked() const { return m_checked; }
    void SetChecked(bool on);
    QColor SelColor() const { return m_selColor; }
    void SetSelColor(const QColor& colour);

    // Framed and with a focus rectangle: focused, or the default button while the focus
    // is on a control that is no button.
    bool IsActive() const;
    // The caption as it is drawn now, shrunk to fit the width.
    PlacedCaption ShownCaption() const;

    // What a button of kind Help calls; the main window installs the program's help.
    // The button is passed so that the handler can find the window it belongs to.
    static void SetHelpHandler(std::function<void(QWidget* origin)> handler);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <typename T> void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
    }
    void clickedAsKind();
    int glyphState() const;
    const QImage& preparedFace();
    void forgetFace();

    QImage m_glyph;
    int m_numGlyphs = 1;
    BitBtnKind m_kind = BitBtnKind::Custom;
    QShortcut* m_escape = nullptr;
    int m_modalResult = kNoModalResult;
    QColor m_color;
    int m_shadow = 1;
    int m_style3D = 2;
    int m_margin = 0;
    bool m_transparent = false;
    bool m_checked = false;
    QColor m_selColor;

    // The face stretched for the last size and state it was drawn in.
    QImage m_face;
    QSize m_faceSize;
    int m_faceState = -1;
};

} // namespace lw
