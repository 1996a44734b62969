/*
 * Lays a feedback label over the given area, showing either a single text or the multiple-choice
 * counters. Each of the two labels is created on first use as a child of the area and kept for
 * later calls. Showing one hides the other, and every call sets the colour, geometry and largest
 * fitting font anew.
 */
#include "feedbackdisplay.h"

#include "fittingfont.h"

#include <QLabel>

namespace lw {

namespace {

// The counters are always drawn in pure red, whatever colour the text feedback uses.
constexpr QRgb kCountersInk = qRgb(255, 0, 0);
// Size range for FontThatFits; a text that does not fit even at 6 points is still shown at 6.
constexpr int kLargestPt = 28;
constexpr int kSmallestPt = 6;
// Matches the label's own alignment and word wrap, so the measurement agrees with how the label
// lays out the text.
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

FeedbackDisplay::FeedbackDisplay(QWidget& area)
    : m_area(area)
{}

void FeedbackDisplay::showText(const QString& text, QRgb colour, const QRect& place)
{
    if (m_counters)
        m_counters->hide();
    show(m_text, QStringLiteral("RueckmeldungLab"), text, colour, place);
}

void FeedbackDisplay::showCounters(const QStringList& lines, const QRect& place)
{
    if (m_text)
        m_text->hide();
    show(m_counters, QStringLiteral("MCRueckmeldungPan"), lines.join(u'\n'), kCountersInk, place);
}

void FeedbackDisplay::hide()
{
    for (QLabel* label : {m_text, m_counters})
        if (label)
            label->hide();
}

void FeedbackDisplay::show(QLabel*& label, const QString& name, const QString& text, QRgb colour,
                           const QRect& place)
{
    // Because label is passed by reference, the first call stores the new label in m_text or
    // m_counters.
    if (!label) {
        label = new QLabel(&m_area);
        label->setObjectName(name);
        // The texts are settings a teacher types: shown as written, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setMargin(0);
        label->setAutoFillBackground(true);
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    label->setGeometry(place);
    // As large as the box allows: a short text reads from across the room.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    label->setFont(
        FontThatFits(font, kLargestPt, kSmallestPt, text, label->contentsRect(), kFlags));
    label->setText(text);
    label->show();
    label->raise();
}

} // namespace lw
