/*
 * Edits the grading scale and, for each grade and each number of points, the lowest success rate
 * in percent that earns it. Edit() runs the sequence: load() copies ProgramSettings into the
 * fields, exec() shows the dialog, accept() lets OK close only when validate() passes, and store()
 * writes back only on Accepted. The settings hold fractions and the fields show percent, so load
 * multiplies by 100 and store divides by 100. Choosing a scale in the radio group calls
 * scaleChosen(). That may rewrite the grade 5 field, relabel the grade captions and hide the point
 * rows 13 to 15.
 */
#include "tnotenskalaform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditq.h"
#include "common/ui/tradiogroup2.h"
#include "exercise/keyfigures.h"
#include "mainwindow/programsettings.h"
#include "platform/messages.h"

#include <optional>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// The item index is the scale number used by chosenScale(), scaleChosen(), showCaptions() and
// validate(). Those methods test for 0, 1, 3 and 4, so the order of these entries must not change.
const QStringList kScaleItems = {
    u" Notenskala: 1 (beste) bis 6 "_s,  u" Notenskala: 1 (beste) bis 5 "_s,
    u" Punkteskala: 0 bis 15 (beste)"_s, u" Notenskala: 1 bis 5 (beste)"_s,
    u" Punkteskala: 0 bis 12 (beste)"_s,
};

// The message ends in CR LF, so the row-specific sentence that validate() appends starts on a new
// line.
const QString kRangeError = u"Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\n"_s;

void showPercent(TNumEditQ* edit, double fraction)
{
    // Settings keep fractions and the field shows percent, so 0.25 appears as 25.
    edit->SetValue(fraction * 100.0);
}

// A field whose text is no number yet (an edit not left since) counts as none, so that
// the fault is blamed on its own row.
std::optional<double> parsePercent(const TNumEditQ* edit)
{
    // The copy is not const because replace() below changes it in place.
    QString text = edit->text().trimmed();
    bool ok = false;
    const double v = text.replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool inRange(std::optional<double> v)
{
    // Both ends are inclusive, so 0 and 100 pass. A field that did not parse fails.
    return v && *v >= 0.0 && *v <= 100.0;
}

// A limit must not lie below the one of the next worse grade; a field that does not
// parse is blamed on its own row, not on its neighbour's.
bool validLimit(std::optional<double> v, std::optional<double> worse)
{
    // With v = 60 and worse = 70 the check fails. If the neighbour did not parse, only v's own
    // range counts, so the error lands on the neighbour's row when its turn comes.
    return inRange(v) && (!worse || *v >= *worse);
}

TNumEditQ* percentEdit(const QString& name)
{
    auto* edit = new TNumEditQ;
    edit->setObjectName(name);
    edit->SetNkst(1);
    edit->setMaxLength(6);
    edit->setAlignment(Qt::AlignRight);
    // The width is measured from the widest text the six allowed characters can hold, plus a 12
    // pixel margin.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u"100,00"_s) + 12);
    return edit;
}

QLabel* recommendation(double percent)
{
    // Shows one decimal with a comma. For example, 85.0 gives "%  (empfohlen: 85,0 %)".
    return new QLabel(u"%  (empfohlen: "_s + QString::number(percent, 'f', 1).replace(u'.', u',') +
                      u" %)"_s);
}

QString gradeText(int number, int verbalIndex)
{
    // The number and the verbal index are separate parameters, so the reversed scale can pair
    // number 6 - i with verbal grade i.
    return u"Note "_s + QString::number(number) + u" - "_s + VerbalGrade(verbalIndex, 0);
}

} // namespace

TNotenskalaForm::TNotenskalaForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_scales(new TRadioGroup2)
    , m_ok(new TBitBtn2(u"OK"_s))
    , m_cancel(new TBitBtn2(u"Abbrechen"_s))
{
    setObjectName(u"TNotenskalaForm"_s);
    setWindowTitle(u"Noten-/Punkteskala zur Bewertung der Übungsergebnisse"_s);
    setModal(true);

    m_scales->setTitle(u" Bewertungsskala "_s);
    m_scales->setObjectName(u"BewertSkalaGroup"_s);
    m_scales->SetItems(kScaleItems);
    connect(m_scales, &TRadioGroup2::itemIndexChanged, this, &TNotenskalaForm::scaleChosen);

    QDialogButtonBox* buttons = OkCancelButtons(this, m_ok, m_cancel);

    auto* left = new QVBoxLayout;
    left->addWidget(m_scales);
    left->addWidget(buildGradeGroup());
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(buildPointGroup());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // This runs after the groups are built, because scaleChosen() needs the grade 5 field and all
    // six captions if the group reports the change.
    m_scales->SetItemIndex(0);
    ApplyDialogLook(this);
}

QWidget* TNotenskalaForm::buildGradeGroup()
{
    auto* group = new QGroupBox(u" Notengrenzen bezüglich Erfolgsquote "_s);
    auto* grid = new QGridLayout(group);
    // These are the recommended limits for grades 1 to 5. Grade 6 gets no field; validate() treats
    // its limit as 0.
    const double recommended[] = {85.0, 70.0, 55.0, 40.0, 25.0};
    for (int i = 1; i <= 6; ++i) {
        auto* caption = new QLabel;
        caption->setObjectName(u"NoteLab"_s + QString::number(i));
        m_gradeCaptions[static_cast<size_t>(i - 1)] = caption;
        grid->addWidget(caption, i, 0);
        // Grade 6 gets only a caption. That is why m_gradeEdits holds 5 entries while
        // m_gradeCaptions holds 6.
        if (i == 6)
            break;
        TNumEditQ* edit = percentEdit(u"NoteEdit"_s + QString::number(i));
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
        // Rows run from most points at the top to fewest. For example, 15 points sits in row 0 and
        // 0 points in row 15.
        const int row = 15 - p;
        auto* caption = new QLabel(QString::number(p) + (p == 1 ? u" Punkt"_s : u" Punkte"_s));
        caption->setObjectName(u"PunkteLab"_s + QString::number(p));
        // Captions are indexed by the point count itself (0 to 15). The fields below are indexed
        // by points - 1, because 0 points has no field.
        m_pointCaptions[static_cast<size_t>(p)] = caption;
        grid->addWidget(caption, row, 0);
        // Each row's caption, field and hint are collected together, so showCaptions() can hide
        // the whole row at once.
        m_pointRows[static_cast<size_t>(p)].append(caption);
        if (p == 0)
            break;
        TNumEditQ* edit = percentEdit(u"PunkteEdit"_s + QString::number(p));
        caption->setBuddy(edit);
        m_pointEdits[static_cast<size_t>(p - 1)] = edit;
        // The recommendation rises by 5 per point. For example, 1 point gives 25 % and 15 points
        // give 95 %.
        QLabel* hint = recommendation(25.0 + 5.0 * (p - 1));
        grid->addWidget(edit, row, 1);
        grid->addWidget(hint, row, 2);
        m_pointRows[static_cast<size_t>(p)].append(edit);
        m_pointRows[static_cast<size_t>(p)].append(hint);
    }
    // The stretch row under the last row keeps the rows packed at the top.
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
    // The form lives on the stack, so it is destroyed when Edit() returns.
    TNotenskalaForm form(messages, parent);
    return form.Edit(settings);
}

void TNotenskalaForm::load(const ProgramSettings& settings)
{
    // The scale first: choosing it may rewrite the grade 5 field, which the stored
    // limits then overwrite again.
    m_scales->SetItemIndex(EffectiveScale(settings.BewertSkala));
    // The captions are set directly, so they match the stored scale whether or not SetItemIndex
    // reported a change.
    showCaptions(chosenScale());
    // Entry i belongs to grade i + 1, and entry p of the point limits belongs to p + 1 points.
    for (size_t i = 0; i < m_gradeEdits.size(); ++i)
        showPercent(m_gradeEdits[i], settings.NoteMinQuote[i]);
    for (size_t p = 0; p < m_pointEdits.size(); ++p)
        showPercent(m_pointEdits[p], settings.PunkteMinQuote[p]);
}

bool TNotenskalaForm::validate()
{
    // Each grade's limit must be at least that of the next worse grade. Grade 5 is compared with
    // 0, which only checks its range. For example, grade 2 at 70 and grade 3 at 75 stops at grade
    // 2.
    for (int i = 1; i <= 5; ++i) {
        const auto worse = i < 5 ? parsePercent(gradeEdit(i + 1)) : std::optional<double>(0.0);
        if (!validLimit(parsePercent(gradeEdit(i)), worse)) {
            m_messages.error(kRangeError + u"Der Wert für Note "_s + QString::number(i) +
                             u" darf nicht kleiner sein als der Wert für Note "_s +
                             QString::number(i + 1) + u"."_s);
            return false;
        }
    }
    // Scale 4 checks only 12 down to 1 point, because rows 13 to 15 are hidden there. Every other
    // scale checks all 15 rows.
    for (int p = chosenScale() == 4 ? 12 : 15; p >= 1; --p) {
        // The 1-point limit has no worse row and is compared with 0.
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
    // Only accept() closes with Accepted, and it needs validate() to pass. So store() sees checked
    // values, while Cancel leaves settings unchanged.
    if (exec() != QDialog::Accepted)
        return false;
    store(settings);
    return true;
}

int TNotenskalaForm::chosenScale() const
{
    // A negative index, which means no item is selected, is treated as scale 0.
    return std::max(0, m_scales->ItemIndex());
}

QRadioButton* TNotenskalaForm::scaleButton(int scale) const
{
    return m_scales->Button(scale);
}

TNumEditQ* TNotenskalaForm::gradeEdit(int grade) const
{
    // Out-of-range numbers give nullptr. The loops in this file stay inside 1 to 5.
    return grade >= 1 && grade <= 5 ? m_gradeEdits[static_cast<size_t>(grade - 1)] : nullptr;
}

QLabel* TNotenskalaForm::gradeCaption(int grade) const
{
    return grade >= 1 && grade <= 6 ? m_gradeCaptions[static_cast<size_t>(grade - 1)] : nullptr;
}

TNumEditQ* TNotenskalaForm::pointEdit(int points) const
{
    return points >= 1 && points <= 15 ? m_pointEdits[static_cast<size_t>(points - 1)] : nullptr;
}

QLabel* TNotenskalaForm::pointCaption(int points) const
{
    return points >= 0 && points <= 15 ? m_pointCaptions[static_cast<size_t>(points)] : nullptr;
}

void TNotenskalaForm::accept()
{
    // When validation fails the dialog stays open. validate() has already shown the error.
    if (validate())
        QDialog::accept();
}

void TNotenskalaForm::showEvent(QShowEvent* event)
{
    // The look is applied again on every show, not only in the constructor.
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

void TNotenskalaForm::scaleChosen(int scale)
{
    // Five grades make the limit of grade 5 meaningless; going back to six needs one.
    TNumEditQ* grade5 = gradeEdit(5);
    // Scale 1 sets grade 5 to 0 %. Scale 0 restores the recommended 25 % only when grade 5 is
    // empty or zero, so a value the user entered is kept.
    if (scale == 1)
        showPercent(grade5, 0.0);
    else if (scale == 0 && parsePercent(grade5).value_or(0.0) == 0.0)
        showPercent(grade5, 0.25);
    showCaptions(scale);
}

void TNotenskalaForm::showCaptions(int scale)
{
    for (int i = 1; i <= 6; ++i) {
        QString text;
        // The reversed scale counts down. Row 1 reads "Note 5" with verbal grade 1, row 5 reads
        // "Note 1" with verbal grade 5, and row 6 is empty.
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
