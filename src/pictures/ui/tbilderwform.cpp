/*
 * A dialog for the base picture's size, horizontal and vertical alignment, background colour and
 * opacity, built on CanvasDialog. Each of the three numeric settings is a numeric edit paired with
 * a slider, and a SliderScale under the slider draws tick marks and captions lined up with the
 * handle's positions. load copies the Document header into the widgets as whole numbers, and store
 * writes the widgets back into the header. The colour is kept in m_colour and shown as a swatch
 * glyph on the colour button. The ratio button forwards to the shared TSeitenverhaeltnisForm.
 */
#include "tbilderwform.h"

#include "common/rounding.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tnumeditz.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "page/objectpainter.h"

#include <algorithm>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The marks and captions under a bar, each under the middle of the handle at its value.
class SliderScale final : public QWidget {
public:
    // The slider is kept as a plain pointer. Filtering its events lets the scale repaint whenever
    // the slider changes size or place.
    SliderScale(QSlider* slider, QList<int> marks, QList<std::pair<int, QString>> captions)
        : m_slider(slider)
        , m_marks(std::move(marks))
        , m_captions(std::move(captions))
    {
        slider->installEventFilter(this);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        // The height is the tick length, a 2-pixel gap and one text line. The width follows the
        // slider.
        return {m_slider->sizeHint().width(), kMark + 2 + fontMetrics().height()};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_slider &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            update();
        // Returning false leaves every event to the slider itself; the filter only watches.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (const int value : std::as_const(m_marks))
            painter.drawLine(xOf(value), 0, xOf(value), kMark);
        const QFontMetrics metrics = fontMetrics();
        for (const auto& [value, text] : std::as_const(m_captions)) {
            const int w = metrics.horizontalAdvance(text);
            // Each caption is centred under its value but clamped inside the widget, so the outer
            // captions stay whole. For example, a caption 30 px wide at x = 5 starts at 0 instead
            // of -10.
            const int left = std::clamp(xOf(value) - w / 2, 0, std::max(0, width() - w));
            painter.drawText(QRect(left, kMark + 2, w, metrics.height()), Qt::AlignCenter, text);
        }
    }

private:
    static constexpr int kMark = 4;

    // Maps a slider value to an x position in this widget. It asks the slider's own style for the
    // groove and handle rectangles, so the marks follow the handle in any style.
    int xOf(int value) const
    {
        QStyleOptionSlider opt;
        opt.initFrom(m_slider);
        opt.orientation = Qt::Horizontal;
        opt.minimum = m_slider->minimum();
        opt.maximum = m_slider->maximum();
        opt.sliderPosition = opt.sliderValue = m_slider->value();
        const QStyle* style = m_slider->style();
        const QRect groove =
            style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, m_slider);
        const QRect handle =
            style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, m_slider);
        // The handle's left edge can travel the groove width minus one handle width. For example,
        // a 300 px groove and a 20 px handle leave 280 px for the whole range.
        const int span = std::max(0, groove.width() - handle.width());
        const int at = QStyle::sliderPositionFromValue(opt.minimum, opt.maximum, value, span);
        // Slider and scale share one layout, so their x positions are in the same parent
        // coordinates. The difference between them moves the position into this widget, and adding
        // half a handle width reaches the handle's middle.
        return m_slider->x() - x() + groove.x() + at + handle.width() / 2;
    }

    QSlider* m_slider;
    QList<int> m_marks;
    QList<std::pair<int, QString>> m_captions;
};

// Gives tick values every 10 from 'from' up to 'to', both included. Marks(10, 140) gives the
// fourteen values 10, 20, up to 140.
QList<int> Marks(int from, int to)
{
    QList<int> marks;
    for (int v = from; v <= to; v += 10)
        marks.append(v);
    return marks;
}

Colour ColourOf(const QColor& c)
{
    // Red goes into the low byte, green into the second and blue into the third. For example, pure
    // red gives 0x0000FF, and white gives 0xFFFFFF.
    return Colour(c.red() | c.green() << 8 | c.blue() << 16);
}

} // namespace

TBildErwForm::TBildErwForm(Document& doc, TSeitenverhaeltnisForm& ratio, QWidget* parent)
    : CanvasDialog(doc, parent)
    , m_ratio(ratio)
    , m_colourButton(CommandButton(QString(), u"HtgdColBtn"_s))
    , m_deck(new QComboBox)
    , m_transform(
          new QCheckBox(u"Position von Beschriftungen, Bildern, Infopunkten transformieren"_s))
    , m_ratioButton(CommandButton(u"&Seitenverhältnis..."_s, u"SeitverhaeltBnt"_s))
    , m_ok(new TBitBtn2(u"OK"_s))
    , m_cancel(new TBitBtn2(u"Abbrechen"_s))
{
    setObjectName(u"TBildErwForm"_s);
    setWindowTitle(u"Basisbild - Größe, Ausrichtung, Deckkraft"_s);

    auto* group = new QGroupBox(u" Basisbild "_s);
    auto* grid = new QGridLayout(group);
    int row = 0;
    // Builds one grid row: a labelled edit limited to from..to with at most three characters, the
    // unit label, and a slider of the same range above its scale. The new edit and slider are
    // handed back through the reference parameters into the member pointers.
    const auto bar = [&](const QString& caption, const QString& name, int from, int to,
                         QList<int> marks, QList<std::pair<int, QString>> captions,
                         const QString& unit, TNumEditZ*& edit, QSlider*& slider) {
        edit = new TNumEditZ;
        edit->setObjectName(name + u"Edit"_s);
        edit->SetMinValue(from);
        edit->SetMaxValue(to);
        edit->setMaxLength(3);
        edit->setAlignment(Qt::AlignRight);
        // The edit is wide enough for four digits plus 16 pixels.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u"0000"_s) + 16);
        slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(name + u"Bar"_s);
        slider->setRange(from, to);
        // A page step of 10 matches the spacing of the tick marks.
        slider->setPageStep(10);
        slider->setMinimumWidth(280);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        // Moving the bar writes its place into the edit; leaving the edit moves the bar.
        connect(slider, &QSlider::valueChanged, edit, [edit](int v) { edit->SetValue(v); });
        // The slider fires valueChanged only when its value actually changes, and that signal then
        // rewrites the edit through the connection above.
        connect(edit, &QLineEdit::editingFinished, slider,
                [edit, slider] { slider->setValue(edit->GetValue()); });
        auto* scaled = new QVBoxLayout;
        scaled->setSpacing(0);
        scaled->addWidget(slider);
        scaled->addWidget(new SliderScale(slider, std::move(marks), std::move(captions)));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(unit), row, 2);
        grid->addLayout(scaled, row, 3);
        ++row;
    };
    // The size row runs from 1 to 150 %, with ticks every 10 from 10 to 140 and captions at 1, 50,
    // 100 and 150.
    bar(u"&Bildgröße:"_s, u"BildGroesse"_s, 1, 150, Marks(10, 140),
        {{1, u"1"_s}, {50, u"50"_s}, {100, u"100"_s}, {150, u"150"_s}}, u"%"_s, m_groesse,
        m_groesseBar);
    // Both alignment rows run from 0 to 100 and have no unit. Their captions name the two edges
    // and the centre.
    bar(u"&Horizontale Bildausrichtung:"_s, u"BildPosX"_s, 0, 100, Marks(0, 100),
        {{0, u"links"_s}, {50, u"zentriert"_s}, {100, u"rechts"_s}}, QString(), m_posX, m_posXBar);
    bar(u"&Vertikale Bildausrichtung:"_s, u"BildPosY"_s, 0, 100, Marks(0, 100),
        {{0, u"oben"_s}, {50, u"zentriert"_s}, {100, u"unten"_s}}, QString(), m_posY, m_posYBar);

    auto* colourLabel = new QLabel(u"Hintergrund&farbe:"_s);
    colourLabel->setBuddy(m_colourButton);
    m_colourButton->setFixedSize(48, 24);
    m_colourButton->SetNumGlyphs(1);
    connect(m_colourButton, &QAbstractButton::clicked, this, &TBildErwForm::chooseColour);
    auto* note =
        new QLabel(u"(falls Bildgröße kleiner 100% oder Deckkraft des Bildes kleiner 100%)"_s);
    note->setWordWrap(true);
    grid->addWidget(colourLabel, row, 0);
    grid->addWidget(m_colourButton, row, 1, 1, 2);
    grid->addWidget(note, row, 3);
    ++row;

    m_deck->setObjectName(u"BasisbildDeckCombo"_s);
    m_deck->addItem(u"transparent"_s);
    // Combo index i stands for i*10 percent: 0 is transparent, 1 to 9 are 10% to 90%, and 10 is
    // opaque. load and store depend on this order.
    for (int percent = 10; percent <= 90; percent += 10)
        m_deck->addItem(QString::number(percent) + u'%');
    m_deck->addItem(u"deckend"_s);
    auto* deckLabel = new QLabel(u"&Deckkraft des Basisbildes:"_s);
    deckLabel->setBuddy(m_deck);
    grid->addWidget(deckLabel, row, 0);
    grid->addWidget(m_deck, row, 1, 1, 3, Qt::AlignLeft);
    ++row;

    m_transform->setObjectName(u"ObjAnpassenCheck"_s);
    m_transform->setChecked(true);
    // The transform box starts checked and is read back through transform().
    grid->addWidget(m_transform, row, 0, 1, 4);

    connect(m_ratioButton, &QAbstractButton::clicked, this,
            [this] { m_ratio.Seitenverhaeltnis(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_ratioButton);
    bottom->addStretch(1);
    bottom->addWidget(OkCancelButtons(this, m_ok, m_cancel));

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group);
    layout->addLayout(bottom);
    // The button gets its swatch from the default colour, which is white, before load has run.
    setColour(m_colour);
    ApplyDialogLook(this);
}

void TBildErwForm::setColour(Colour colour)
{
    m_colour = colour;
    // A 16×16 opaque image filled with the colour becomes the button's single glyph, matching
    // SetNumGlyphs(1) in the constructor.
    QImage swatch(16, 16, QImage::Format_RGB32);
    swatch.fill(ToQColor(colour));
    m_colourButton->SetGlyph(swatch);
}

void TBildErwForm::chooseColour()
{
    QColorDialog dialog(ToQColor(m_colour), this);
    dialog.setObjectName(u"HtgdColDialog"_s);
    // After a cancelled colour dialog both m_colour and the swatch stay as they were.
    if (dialog.exec() == QDialog::Accepted)
        setColour(ColourOf(dialog.selectedColor()));
}

void TBildErwForm::load()
{
    const AnordnungTyp& a = m_doc.Header.Anordnung;
    const struct {
        TNumEditZ* edit;
        QSlider* bar;
        double value;
    } numbers[] = {{m_groesse, m_groesseBar, a.BildGroesse},
                   {m_posX, m_posXBar, a.BildPosX},
                   {m_posY, m_posYBar, a.BildPosY}};
    for (const auto& n : numbers) {
        // The header holds doubles, and the edits take them as whole numbers rounded by
        // roundHalfEven.
        n.edit->SetValue(roundHalfEven(n.value));
        // The slider takes the edit's value, so both show the same number.
        n.bar->setValue(n.edit->GetValue());
    }
    setColour(m_doc.Header.HtgdCol);
    // The opacity percentage divided by 10 picks the combo entry. For example, 30 gives index 3,
    // "30%"; values below 0 or above 100 land on "transparent" or "deckend".
    m_deck->setCurrentIndex(std::clamp(roundHalfEven(m_doc.Header.BasisbildDeck / 10.0), 0, 10));
}

void TBildErwForm::store()
{
    AnordnungTyp& a = m_doc.Header.Anordnung;
    const struct {
        TNumEditZ* edit;
        double& value;
    } numbers[] = {{m_groesse, a.BildGroesse}, {m_posX, a.BildPosX}, {m_posY, a.BildPosY}};
    for (const auto& n : numbers) {
        // Within the limits even when the edit was not left since typing.
        n.edit->SetValue(n.edit->GetValue());
        n.value = n.edit->GetValue();
    }
    m_doc.Header.HtgdCol = m_colour;
    // This is the inverse of the index mapping: index 3 stores 30, and "deckend" stores 100.
    m_doc.Header.BasisbildDeck = m_deck->currentIndex() * 10;
}

bool TBildErwForm::transform() const
{
    return m_transform->isChecked();
}

void TBildErwForm::showEvent(QShowEvent* event)
{
    // Each time the dialog is shown, the size edit gets the focus with its text selected, so
    // typing replaces the value.
    m_groesse->setFocus();
    m_groesse->selectAll();
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
