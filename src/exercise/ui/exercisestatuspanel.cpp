/*
 * Builds the status strip shown during an exercise and fills it from prepared texts. The
 * constructor creates every label once and lays them out in a two-row grid. After that, show()
 * only replaces the texts and the clock's visibility, and setSeriesPart() fills the series row and
 * shows or hides it. The "?" button opens an info box that is created on first use and reused
 * afterwards. Each label carries an object name, so other code can find it by that name.
 */
#include "exercisestatuspanel.h"

#include "exercise/keyfigures.h"
#include "statusfigure.h"
#include "tkennzinfobox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// Creates a label without a parent; the layout it is added to later reparents it to that layout's
// widget.
QLabel* caption(const QString& text)
{
    return new QLabel(text);
}

} // namespace

// The labels are made here without a parent. Adding them to the grid or the series row below
// reparents them, so by the end of the constructor this panel owns all of them.
ExerciseStatusPanel::ExerciseStatusPanel(QWidget* parent)
    : QWidget(parent)
    , m_right(StatusFigure(u"RichtigLab"_s, u"000.00"_s))
    , m_of(StatusFigure(u"RichtigVonLab"_s, u"von  000"_s))
    , m_wrong(StatusFigure(u"FalschLab"_s, u"000.00"_s))
    , m_rate(StatusFigure(u"ErfolgsquoteLab"_s, u"100.0 %"_s))
    , m_performance(StatusFigure(u"GesamtleistungLab"_s, u"100.0 %"_s))
    , m_name(StatusFigure(u"NameLab"_s, u"XXXXXXXXXX"_s))
    , m_timeLabel(new QLabel)
    , m_clock(new QLabel(u"00:00"_s))
    , m_info(new THoverPanel)
    , m_series(new QWidget)
    , m_seriesPart(StatusFigure(u"TeiluebungLab"_s, u"00"_s))
    , m_seriesOf(StatusFigure(u"TeiluebungVonLab"_s, u"von  00"_s))
{
    setObjectName(u"ExerciseStatusPanel"_s);
    m_timeLabel->setObjectName(u"UebZeitTitelLab"_s);
    m_clock->setObjectName(u"UebZeitLab"_s);
    // The clock is bold and four points larger than the default label font, so it stands out from
    // the figures.
    QFont clockFont = m_clock->font();
    clockFont.setBold(true);
    clockFont.setPointSize(clockFont.pointSize() + 4);
    m_clock->setFont(clockFont);
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_info->setObjectName(u"KennzInfoPan"_s);
    m_info->SetCaption(u"?"_s);
    m_info->setToolTip(u"Information zu den Kennzahlen"_s);
    QFont infoFont = m_info->font();
    infoFont.setBold(true);
    m_info->setFont(infoFont);
    // A fixed 24 by 24 pixels keeps the "?" square, even though its grid cell spans both rows.
    m_info->setFixedSize(24, 24);
    connect(m_info, &THoverPanel::clicked, this, &ExerciseStatusPanel::openInfoBox);

    m_series->setObjectName(u"UebserieStatusPan"_s);
    auto* seriesRow = new QHBoxLayout(m_series);
    seriesRow->setContentsMargins(0, 0, 0, 0);
    seriesRow->addWidget(caption(u"Teilübung:"_s));
    seriesRow->addWidget(m_seriesPart);
    seriesRow->addWidget(m_seriesOf);
    // The series row stays hidden until setSeriesPart gets a part above 0.
    m_series->hide();

    // The counts stand right-aligned above each other, next to "von  N".
    m_right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_wrong->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    grid->addWidget(caption(u"Richtig gelöst:"_s), 0, 0);
    grid->addWidget(m_right, 0, 1);
    grid->addWidget(m_of, 0, 2);
    grid->addWidget(caption(u"Fehlversuche:"_s), 1, 0);
    grid->addWidget(m_wrong, 1, 1);
    grid->addWidget(caption(u"Akt. Erfolgsquote:"_s), 0, 4);
    grid->addWidget(m_rate, 0, 5);
    grid->addWidget(caption(u"Gesamtleistung:"_s), 1, 4);
    grid->addWidget(m_performance, 1, 5);
    // Column 6 holds only the "?" button, spanning both rows and centred vertically between them.
    grid->addWidget(m_info, 0, 6, 2, 1, Qt::AlignVCenter);
    grid->addWidget(caption(u"Name:"_s), 0, 8);
    grid->addWidget(m_name, 0, 9);
    grid->addWidget(m_series, 1, 8, 1, 2);
    grid->addWidget(m_timeLabel, 0, 11, Qt::AlignRight);
    grid->addWidget(m_clock, 1, 11, Qt::AlignRight);
    // Columns 3, 7 and 10 hold no widget. Their 16-pixel minimum makes gaps between the groups,
    // and the stretch on column 10 pushes the time caption and clock to the right edge.
    for (const int gap : {3, 7, 10})
        grid->setColumnMinimumWidth(gap, 16);
    grid->setColumnStretch(10, 1);
}

void ExerciseStatusPanel::show(const StatusTexts& texts)
{
    m_right->setText(texts.right);
    m_of->setText(texts.of);
    m_wrong->setText(texts.wrong);
    m_rate->setText(texts.rate);
    m_performance->setText(texts.performance);
    m_name->setText(texts.name);
    m_timeLabel->setText(texts.timeLabel);
    // The time caption and the clock both follow clockVisible; the caption's text is set even when
    // it stays hidden.
    m_timeLabel->setVisible(texts.clockVisible);
    m_clock->setVisible(texts.clockVisible);
}

void ExerciseStatusPanel::setSeriesPart(int part, int count)
{
    m_seriesPart->setText(QString::number(part));
    // Keeps the two spaces after "von" used in the initial texts; for example, part 2 of 5 shows
    // "2" and "von  5".
    m_seriesOf->setText(u"von  "_s + QString::number(count));
    // A part of 0 or below hides the whole row, although its texts have still been written.
    m_series->setVisible(part > 0);
}

TKennzInfoBox* ExerciseStatusPanel::infoBox() const
{
    return m_infoBox;
}

void ExerciseStatusPanel::openInfoBox()
{
    // QPointer becomes null once the box is deleted, so a deleted box is made anew here. Its
    // parent is the top-level window.
    if (!m_infoBox)
        m_infoBox = new TKennzInfoBox(window());
    m_infoBox->show();
    // raise and activateWindow bring a box that is already open back to the front.
    m_infoBox->raise();
    m_infoBox->activateWindow();
}

} // namespace lw
