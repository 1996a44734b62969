/*
 * Builds the sliding puzzle's status strip: six figure labels and three fixed captions in a
 * two-row grid. show() writes every figure at once from prepared texts, showClock() touches only
 * the time, and text() reads any child label back by its object name.
 */
#include "puzzlestatuspanel.h"

#include "exercise/schiebepuzzle.h"
#include "statusfigure.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Counts stand right-aligned, so their digits line up.
QLabel* figure(const QString& name, const QString& widest)
{
    // The label comes from StatusFigure; only its alignment is changed here.
    QLabel* label = StatusFigure(name, widest);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

PuzzleStatusPanel::PuzzleStatusPanel(QWidget* parent)
    : QWidget(parent)
    , m_right(figure(u"SPuzzleRichtigLab"_s, u"00"_s))
    , m_of(figure(u"SPuzzleVonLab"_s, u"von  00"_s))
    , m_wrong(figure(u"SPuzzleFalschLab"_s, u"00"_s))
    , m_share(figure(u"SPuzzleQuoteLab"_s, u"100.0 %"_s))
    , m_moves(figure(u"SPuzzleZuegeLab"_s, u"00000"_s))
    , m_clock(figure(u"SPuzzleZeitLab"_s, u"00:00"_s))
{
    setObjectName(u"SPuzzleStatusPan"_s);
    // The "von  N" text reads from the left, directly after the right-aligned count it follows.
    m_of->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont clockFont = m_clock->font();
    clockFont.setPointSize(clockFont.pointSize() + 4);
    m_clock->setFont(clockFont);
    m_clock->setText(u"00:00"_s);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    grid->addWidget(new QLabel(u"Richtig:"_s), 0, 0);
    grid->addWidget(m_right, 0, 1);
    grid->addWidget(m_of, 0, 2);
    grid->addWidget(new QLabel(u"Falsch:"_s), 1, 0);
    grid->addWidget(m_wrong, 1, 1);
    // The share has no caption of its own; it sits in row 0 of column 4, above the moves.
    grid->addWidget(m_share, 0, 4);
    grid->addWidget(new QLabel(u"Züge:"_s), 1, 3);
    grid->addWidget(m_moves, 1, 4);
    // The clock spans both rows, and the stretch on column 5 pushes it to the right edge.
    grid->addWidget(m_clock, 0, 6, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnStretch(5, 1);
}

void PuzzleStatusPanel::show(const PuzzleStatusTexts& texts)
{
    m_right->setText(texts.right);
    m_of->setText(texts.of);
    m_wrong->setText(texts.wrong);
    m_share->setText(texts.share);
    m_moves->setText(texts.moves);
    showClock(texts.clock);
}

void PuzzleStatusPanel::showClock(const QString& text)
{
    if (m_clock->text() != text)
        m_clock->setText(text);
}

QString PuzzleStatusPanel::text(const QString& labelName) const
{
    // findChild searches all descendants by object name. An unknown name, or a child with that
    // name that is not a label, gives an empty string.
    const auto* label = findChild<QLabel*>(labelName);
    return label ? label->text() : QString();
}

} // namespace lw
