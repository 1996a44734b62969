#include "tnotenskalaform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "exercise/keyfigures.h"
#include "mainwindow/programsettings.h"
#include "platform/messages.h"

#include <optional>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

const QString kScaleItems[] = {
    u" Notenskala: 1 (beste) bis 6 "_s,  u" Notenskala: 1 (beste) bis 5 "_s,
    u" Punkteskala: 0 bis 15 (beste)"_s, u" Notenskala: 1 bis 5 (beste)"_s,
    u" Punkteskala: 0 bis 12 (beste)"_s,
};

const QString kRangeError = u"Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\n"_s;

// The fields show percentages with a decimal comma, as a German reader writes them.
QString percentField(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 1).replace(u'.', u',');
}

std::optional<double> parsePercent(const QLineEdit* edit)
{
    QString text = edit->text().trimmed();
    if (text.endsWith(u'%'))
        text.chop(1);
    bool ok = false;
    const double v = text.trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool inRange(std::optional<double> v)
{
    return v && *v >= 0.0 && *v <= 100.0;
}

// A limit must not lie below the one of the next worse grade; a field that does not
// parse is blamed on its own row, not on its neighbour's.
bool validLimit(std::optional<double> v, std::optional<double> worse)
{
    return inRange(v) && (!worse || *v >= *worse);
}

QLineEdit* percentEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(6);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u"100,00"_s) + 12);
    return edit;
}

QLabel* recommendation(double percent)
{
    return new QLabel(u"%  (empfohlen: "_s + QString::number(percent, 'f', 1).replace(u'.', u',') +
                      u" %)"_s);
}

QString gradeText(int number, int verbalIndex)
{
    return u"Note "_s + QString::number(number) + u" - "_s + VerbalGrade(verbalIndex, 0);
}

} // namespace

TNotenskalaForm::TNotenskalaForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_scales(new QButtonGroup(this))
    , m_ok(new QPushButton(u"OK"_s))
    , m_cancel(new QPushButton(u"Abbrechen"_s))
{
    setObjectName(u"TNotenskalaForm"_s);
    setWindowTitle(u"Noten-/Punkteskala zur Bewertung der Übungsergebnisse"_s);
    setModal(true);

    auto* scaleGroup = new QGroupBox(u" Bewertungsskala "_s);
    scaleGroup->setObjectName(u"BewertSkalaGroup"_s);
    auto* scaleColumn = new QVBoxLayout(scaleGroup);
    for (int s = 0; s < 5; ++s) {
        auto* button = new QRadioButton(kScaleItems[s]);
        m_scales->addButton(button, s);
        scaleColumn->addWidget(button);
    }
    scaleColumn->addStretch(1);
    connect(m_scales, &QButtonGroup::idToggled, this, &TNotenskalaForm::scaleToggled);

    QDialogButtonBox* buttons = OkCancelButtons(this, m_ok, m_cancel);

    auto* left = new QVBoxLayout;
    left->addWidget(scaleGroup);
    left->addWidget(buildGradeGroup());
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(buildPointGroup());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    m_scales->button(0)->setChecked(true);
    ApplyDialogLook(this);
}

QWidget* TNotenskalaForm::buildGradeGroup()
{
    auto* group = new QGroupBox(u" Notengrenzen bezüglich Erfolgsquote "_s);
    auto* grid = new QGridLayout(group);
    const double recommended[] = {85.0, 70.0, 55.0, 40.0, 25.0};
    for (int i = 1; i <= 6; ++i) {
        auto* caption = new QLabel;
        caption->setObjectName(u"NoteLab"_s + QString::number(i));
        m_gradeCaptions[static_cast<size_t>(i - 1)] = caption;
        grid->addWidget(caption, i, 0);
        if (i == 6)
            break;
        QLineEdit* edit = percentEdit(u"NoteEdit"_s + QString::number(i));
        caption->setBuddy(edit);
        m_gradeEdits[static_cast<size_t>(i - 1)] = edit;
        grid->addWidget(edit, i, 1);
        grid->addWidget(recommendation(recommended[i - 1]), i, 2);
    }
    return group;
}

QWidget* TNotenskalaForm::buildPointGroup()
{
    auto* group = new QGroupBox(u" Punktegrenzen bezüglich Erfolgsquote "_s);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    for (int p = 15; p >= 0; --p) {
        const int row = 15 - p;
        auto* caption = new QLabel(QString::number(p) + (p == 1 ? u" Punkt"_s : u" Punkte"_s));
        caption->setObjectName(u"PunkteLab"_s + QString::number(p));
        m_pointCaptions[static_cast<size_t>(p)] = caption;
        grid->addWidget(caption, row, 0);
        m_pointRows[static_cast<size_t>(p)].append(caption);
        if (p == 0)
            break;
        QLineEdit* edit = percentEdit(u"PunkteEdit"_s + QString::number(p));
        caption->setBuddy(edit);
        m_pointEdits[static_cast<size_t>(p - 1)] = edit;
        QLabel* hint = recommendation(25.0 + 5.0 * (p - 1));
        grid->addWidget(edit, row, 1);
        grid->addWidget(hint, row, 2);
        m_pointRows[static_cast<size_t>(p)].append(edit);
        m_pointRows[static_cast<size_t>(p)].append(hint);
    }
    grid->setRowStretch(16, 1);
    return group;
}

bool TNotenskalaForm::EditGradeScale(QWidget* parent, ProgramSettings& settings, Messages& messages,
                                     bool exerciseRunning)
{
    if (exerciseRunning) {
        messages.information(
            u"Die Noten-/Punkteskala kann während einer Übung nicht geändert werden."_s);
        return false;
    }
    TNotenskalaForm form(messages, parent);
    return form.Edit(settings);
}

void TNotenskalaForm::load(const ProgramSettings& settings)
{
    // The scale first: choosing it may rewrite the grade 5 field, which the stored
    // limits then overwrite again.
    m_scales->button(EffectiveScale(settings.BewertSkala))->setChecked(true);
    showCaptions(chosenScale());
    for (size_t i = 0; i < m_gradeEdits.size(); ++i)
        m_gradeEdits[i]->setText(percentField(settings.NoteMinQuote[i]));
    for (size_t p = 0; p < m_pointEdits.size(); ++p)
        m_pointEdits[p]->setText(percentField(settings.PunkteMinQuote[p]));
}

bool TNotenskalaForm::validate()
{
    for (int i = 1; i <= 5; ++i) {
        const auto worse = i < 5 ? parsePercent(gradeEdit(i + 1)) : std::optional<double>(0.0);
        if (!validLimit(parsePercent(gradeEdit(i)), worse)) {
            m_messages.error(kRangeError + u"Der Wert für Note "_s + QString::number(i) +
                             u" darf nicht kleiner sein als der Wert für Note "_s +
                             QString::number(i + 1) + u"."_s);
            return false;
        }
    }
    for (int p = chosenScale() == 4 ? 12 : 15; p >= 1; --p) {
        const auto worse = p > 1 ? parsePercent(pointEdit(p - 1)) : std::optional<double>(0.0);
        if (!validLimit(parsePercent(pointEdit(p)), worse)) {
            m_messages.error(kRangeError + u"Der Wert für "_s + QString::number(p) +
                             u" Punkte darf nicht kleiner sein als der Wert für "_s +
                             QString::number(p - 1) + u" Punkte."_s);
            return false;
        }
    }
    return true;
}

void TNotenskalaForm::store(ProgramSettings& settings) const
{
    for (size_t i = 0; i < m_gradeEdits.size(); ++i)
        if (const auto v = parsePercent(m_gradeEdits[i]))
            settings.NoteMinQuote[i] = *v / 100.0;
    for (size_t p = 0; p < m_pointEdits.size(); ++p)
        if (const auto v = parsePercent(m_pointEdits[p]))
            settings.PunkteMinQuote[p] = *v / 100.0;
    settings.BewertSkala = chosenScale();
}

bool TNotenskalaForm::Edit(ProgramSettings& settings)
{
    load(settings);
    if (exec() != QDialog::Accepted)
        return false;
    store(settings);
    return true;
}

int TNotenskalaForm::chosenScale() const
{
    return std::max(0, m_scales->checkedId());
}

QRadioButton* TNotenskalaForm::scaleButton(int scale) const
{
    return static_cast<QRadioButton*>(m_scales->button(scale));
}

QLineEdit* TNotenskalaForm::gradeEdit(int grade) const
{
    return grade >= 1 && grade <= 5 ? m_gradeEdits[static_cast<size_t>(grade - 1)] : nullptr;
}

QLabel* TNotenskalaForm::gradeCaption(int grade) const
{
    return grade >= 1 && grade <= 6 ? m_gradeCaptions[static_cast<size_t>(grade - 1)] : nullptr;
}

QLineEdit* TNotenskalaForm::pointEdit(int points) const
{
    return points >= 1 && points <= 15 ? m_pointEdits[static_cast<size_t>(points - 1)] : nullptr;
}

QLabel* TNotenskalaForm::pointCaption(int points) const
{
    return points >= 0 && points <= 15 ? m_pointCaptions[static_cast<size_t>(points)] : nullptr;
}

void TNotenskalaForm::accept()
{
    if (validate())
        QDialog::accept();
}

void TNotenskalaForm::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

void TNotenskalaForm::scaleToggled(int scale, bool checked)
{
    if (!checked)
        return;
    // Five grades make the limit of grade 5 meaningless; going back to six needs one.
    QLineEdit* grade5 = gradeEdit(5);
    if (scale == 1)
        grade5->setText(percentField(0.0));
    else if (scale == 0 && parsePercent(grade5).value_or(0.0) == 0.0)
        grade5->setText(percentField(0.25));
    showCaptions(scale);
}

void TNotenskalaForm::showCaptions(int scale)
{
    for (int i = 1; i <= 6; ++i) {
        QString text;
        if (scale == 3)
            text = i < 6 ? gradeText(6 - i, i) : QString();
        else if (i < 6 || scale != 1)
            text = gradeText(i, i);
        gradeCaption(i)->setText(text);
    }
    for (int p = 13; p <= 15; ++p)
        for (QWidget* w : m_pointRows[static_cast<size_t>(p)])
            w->setHidden(scale == 4);
}

} // namespace lw
