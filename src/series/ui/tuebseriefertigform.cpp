/*
 * Builds the modal "series finished" dialog. A group shows performance, rating, scale caption and
 * grade as text labels beside the scale image, and below it are a protocol button and a close
 * button. fill() copies the texts of a SeriesSummary into the labels and redraws the image from
 * the summary's performance and the given options. The protocol button only emits
 * protocolRequested; the close button accepts the dialog.
 */
#include "tuebseriefertigform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exercise/exerciseoptions.h"
#include "exercise/ui/tuebfertigform.h"
#include "series/seriesrun.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// Plain text keeps summary strings from being read as rich text. The font is bold and larger than
// the default by the given number of points; for example, 3 turns a 9-point font into 12 points.
QLabel* valueLabel(const QString& name, int larger)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + larger);
    label->setFont(font);
    return label;
}

} // namespace

TUebSerieFertigForm::TUebSerieFertigForm(QWidget* parent)
    : QDialog(parent)
    , m_performance(valueLabel(u"GesamtleistungLab"_s, 0))
    , m_verbal(valueLabel(u"BewertungLab"_s, 3))
    , m_scaleLabel(new QLabel)
    , m_grade(valueLabel(u"NoteLab"_s, 3))
    , m_image(new QLabel)
    , m_protocol(CommandButton(u"Übungsprotokoll..."_s, u"ProtokollBtn"_s))
    , m_close(CommandButton(u"Schließen"_s, u"SchliessenBtn"_s))
{
    setObjectName(u"TUebSerieFertigForm"_s);
    setWindowTitle(u"Übungsserie beendet"_s);
    setModal(true);
    m_scaleLabel->setObjectName(u"SkalaTitelLab"_s);
    QFont larger = m_scaleLabel->font();
    larger.setPointSize(larger.pointSize() + 3);
    m_scaleLabel->setFont(larger);

    auto* group = new QGroupBox(u" Zusammenfassung der Übungsserie "_s);
    group->setObjectName(u"ZusammenfassungGroup"_s);
    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(u"Gesamtleistung:"_s), 0, 0);
    figures->addWidget(m_performance, 0, 1);
    // Row 1 stays empty as a gap of at least 10 pixels between the performance line and the
    // rating.
    figures->setRowMinimumHeight(1, 10);
    auto* verbalCaption = new QLabel(u"Bewertung:"_s);
    verbalCaption->setFont(larger);
    figures->addWidget(verbalCaption, 2, 0);
    figures->addWidget(m_verbal, 2, 1);
    figures->addWidget(m_scaleLabel, 3, 0);
    figures->addWidget(m_grade, 3, 1);
    figures->setColumnStretch(1, 1);
    figures->setRowStretch(4, 1);
    m_image->setObjectName(u"SkalaImg"_s);
    // The image is drawn once with performance 0.0 and default options, so the dialog has a scale
    // image before fill() is called; fill() draws it again.
    ShowScaleImage(*m_image, 0.0, ExerciseOptions());
    auto* columns = new QHBoxLayout(group);
    columns->addLayout(figures, 1);
    columns->addWidget(m_image);

    // Close is the default button, so Enter closes the dialog.
    m_close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_protocol);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    // The protocol button leaves the dialog open and only forwards the request through the signal.
    connect(m_protocol, &TBitBtn2::clicked, this, &TUebSerieFertigForm::protocolRequested);
    connect(m_close, &TBitBtn2::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(group);
    layout->addLayout(buttons);
    ApplyDialogLook(this);
}

void TUebSerieFertigForm::fill(const SeriesSummary& summary, const ExerciseOptions& options)
{
    // Until fill() is called, the four value labels stay empty.
    m_performance->setText(summary.performanceText);
    m_verbal->setText(summary.verbal);
    m_scaleLabel->setText(summary.scaleLabel);
    m_grade->setText(summary.grade);
    ShowScaleImage(*m_image, summary.performance, options);
}

void TUebSerieFertigForm::showEvent(QShowEvent* event)
{
    // The dialog look is applied again on every showing, before the base class handles the event.
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
