#include "widgetexercisehost.h"

#include "askexerciseoptions.h"
#include "exercise/baskets.h"
#include "exercise/feedbacksettings.h"
#include "exercisepanel.h"
#include "mainwindow/objectgeometry.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>

namespace lw {

WidgetExerciseHost::WidgetExerciseHost(TForm1& form)
    : QObject(&form)
    , m_form(form)
    , m_control(form.state().document(), m_run, *this, form.messages(), form.state().random(),
                m_clock)
{
    LearningView* view = form.learningView();
    m_panel = new ExercisePanel(form.state().document(), m_run, view);
    m_panel->setPageMapping([this](QPointF p) { return toPage(p); },
                            [this](QRectF r) { return toPanel(r); });
    m_panel->setBaskets(
        [this](QPointF onPage) {
            const Document& doc = m_form.state().document();
            return doc.Header.DokTyp == 4
                       ? BasketAt(doc.Header, m_form.state().composer().pageSize(), onPage)
                       : -1;
        },
        [this](int column) {
            const QSize page = m_form.state().composer().pageSize();
            const QRectF area = BasketArea(m_form.state().document().Header, page, column);
            return toPanel(QRectF(area.left() / page.width(), area.top() / page.height(),
                                  area.width() / page.width(), area.height() / page.height()));
        });
    m_panel->hide();
    connect(m_panel, &ExercisePanel::cardDropped, this,
            [this](int card, QPointF) { cardDropped(card); });
    // A click on the page beside the panel puts the chosen card there.
    connect(view, &LearningView::pageClicked, m_panel, [this](QPointF fractions) {
        if (m_run.running())
            m_panel->assignChosenCard(fractions);
    });

    auto* status = form.findChild<QWidget*>(QStringLiteral("UebStatusPan"));
    auto* row = new QHBoxLayout(status);
    row->setContentsMargins(8, 2, 8, 2);
    m_clockLabel = new QLabel(QStringLiteral("00:00"), status);
    m_clockLabel->setObjectName(QStringLiteral("UebZeitLab"));
    QFont font = m_clockLabel->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    m_clockLabel->setFont(font);
    row->addStretch(1);
    row->addWidget(m_clockLabel);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("ZeitTimer"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] { m_control.TickClock(); });
}

WidgetExerciseHost::~WidgetExerciseHost() = default;

bool WidgetExerciseHost::StartIndividual()
{
    const ProgramSettings& settings = m_form.state().settings();
    FeedbackOutput output{FeedbackSettingsOf(settings), settings.Sound,
                          m_form.state().folders().Sound};
    m_check =
        std::make_unique<AnswerCheck>(m_form.state().document(), m_run, *this, m_control, *this,
                                      m_form.messages(), m_sound, m_clock, std::move(output));
    return m_control.StartExercise(m_memory.DialogVorJederUebung, 0, RunKind::Individual);
}

void WidgetExerciseHost::cardDropped(int card)
{
    if (m_check && m_run.running())
        m_check->EvaluateAnswer(card, m_panel->dragStart());
}

void WidgetExerciseHost::showFeedbackText(const QString& text, QRgb colour)
{
    if (!m_feedback) {
        m_feedback = new QLabel(m_panel->parentWidget());
        m_feedback->setObjectName(QStringLiteral("RueckmeldungLab"));
        m_feedback->setAlignment(Qt::AlignCenter);
        m_feedback->setFixedSize(193, 49);
        QFont font = m_feedback->font();
        font.setBold(true);
        font.setPointSize(20);
        m_feedback->setFont(font);
    }
    QPalette palette = m_feedback->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    m_feedback->setPalette(palette);
    m_feedback->setText(text);
    // Beside the card column, at its top.
    const QRect panel = m_panel->geometry();
    m_feedback->move(panel.left() - m_feedback->width() - 8, panel.top() + 8);
    m_feedback->show();
    m_feedback->raise();
    m_feedback->repaint();
}

void WidgetExerciseHost::hideFeedback()
{
    if (m_feedback)
        m_feedback->hide();
}

void WidgetExerciseHost::highlightCard(int card, QRgb colour)
{
    m_panel->setCardColour(card, QColor::fromRgb(colour));
    m_panel->repaint();
}

void WidgetExerciseHost::restoreCardColour(int card)
{
    m_panel->setCardColour(card, QColor());
}

void WidgetExerciseHost::cardChanged(int)
{
    m_panel->update();
}

void WidgetExerciseHost::repaintObject(int)
{
    if (LearningView* view = m_form.learningView())
        view->PartialRedraw();
}

void WidgetExerciseHost::refreshClock()
{
    m_clockLabel->repaint();
}

void WidgetExerciseHost::Abort()
{
    if (m_run.exerciseView)
        m_control.AbortExercise();
}

bool WidgetExerciseHost::objectEditorOpen() const
{
    return m_form.state().view().objectEditorOpen;
}

bool WidgetExerciseHost::runOptionDialog(qint32 dokTyp)
{
    return ShowExerciseOptionsDialog(&m_form, dokTyp, m_form.state().settings(), m_memory);
}

std::optional<ExerciseOptions> WidgetExerciseHost::dialogOptions(qint32 dokTyp)
{
    return ExerciseOptionsFor(dokTyp, m_form.state().settings(), m_memory);
}

bool WidgetExerciseHost::askNameBeforeExercise() const
{
    return m_form.state().settings().UebNameEingabe;
}

QString WidgetExerciseHost::askPupilName()
{
    QInputDialog dialog(&m_form);
    dialog.setWindowTitle(QStringLiteral("Teilnehmername eingeben"));
    dialog.setLabelText(QStringLiteral("Bitte Name für Protokoll und Bestenliste eingeben.\n\n"
                                       "&Name:"));
    dialog.setTextValue(m_run.pupilName);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue().left(30) : QString();
}

QSize WidgetExerciseHost::cardAreaSize() const
{
    return m_form.learningView()->size();
}

QSize WidgetExerciseHost::pictureSize() const
{
    const QSize page = m_form.state().composer().pageSize();
    return page.isEmpty() ? ExerciseHost::pictureSize() : page;
}

void WidgetExerciseHost::enterExerciseView()
{
    MainState& state = m_form.state();
    m_form.SetTool(kWerkzeugZeiger);
    state.setViewMode(ViewMode::Uebung);
    state.view().exerciseRuns = true;
    state.exerciseUnfinished = true;
    m_clockLabel->setText(QStringLiteral("00:00"));
    m_form.UpdateModeDisplay();
}

void WidgetExerciseHost::leaveExerciseView()
{
    m_timer->stop();
    m_panel->frameTarget(-1);
    m_panel->hide();
    m_form.state().exerciseUnfinished = false;
    m_form.EnterLearningView();
}

void WidgetExerciseHost::setClockRunning(bool on)
{
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}

void WidgetExerciseHost::redraw()
{
    m_form.Redraw();
    if (!m_run.exerciseView)
        return;
    m_panel->setGeometry(m_run.panel);
    m_panel->resetCards();
    if (m_panel->isHidden()) {
        m_panel->show();
        m_panel->raise();
        m_panel->setFocus(Qt::OtherFocusReason);
    }
}

void WidgetExerciseHost::clockTextChanged(const QString& text)
{
    m_clockLabel->setText(text);
}

void WidgetExerciseHost::highlightTarget(int object)
{
    m_panel->frameTarget(object);
}

void WidgetExerciseHost::finishExercise()
{
    // The result window and the protocol build on this; until then the run just stops.
    m_timer->stop();
    m_form.state().exerciseUnfinished = false;
}

QPointF WidgetExerciseHost::toPage(QPointF panelPixel) const
{
    const PageComposer& composer = m_form.state().composer();
    const QPointF viewPixel = panelPixel + QPointF(m_panel->pos()) -
                              QPointF(m_form.learningView()->imageRect().topLeft());
    return ToFractions(viewPixel + QPointF(composer.windowOffset()), composer.pageSize());
}

QRectF WidgetExerciseHost::toPanel(QRectF pageBox) const
{
    const PageComposer& composer = m_form.state().composer();
    const QSizeF page(composer.pageSize());
    const QPointF shift = QPointF(m_form.learningView()->imageRect().topLeft()) -
                          QPointF(composer.windowOffset()) - QPointF(m_panel->pos());
    return QRectF(pageBox.left() * page.width(), pageBox.top() * page.height(),
                  pageBox.width() * page.width(), pageBox.height() * page.height())
        .translated(shift);
}

} // namespace lw
