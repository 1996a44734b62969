/*
 * Edits the exercise options in UebOptTyp. Load() fills the groups and Store() writes them back.
 * The extended options stay hidden until "Erweitert" is clicked. After that, the mode group picks
 * either the assignment options panel or the text entry panel. The feedback-time group is hidden
 * unless setFeedbackTimeOffered(true), and its value is read through feedbackTime() rather than
 * stored. Choosing feedback at the end forces the wrong-answer group to its second item and locks
 * it.
 */
#include "tueboptform.h"

#include "choicegroup.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/tbitbtn2.h"
#include "exercise/exerciseoptiontexts.h"
#include "mainwindow/programsettings.h"
#include "timelimitgroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lw {

namespace {

// This is the index of texts::kTexteingabe, the fourth item of the mode group.
constexpr int kTexteingabe = 3;

} // namespace

TUebOptForm::TUebOptForm(QWidget* parent)
    : ExerciseOptionDialog(QStringLiteral("TUebOptForm"), texts::kUebOptTitel, parent)
    , m_abfrageModus(new ChoiceGroup(QStringLiteral("AbfrageModusGroup"),
                                     texts::kAbfrageModusGruppe,
                                     {texts::kFreieZuordnung, texts::kEinzelTexte,
                                      texts::kEinzelPositionen, texts::kTexteingabe}))
    , m_zeitLimit(new TimeLimitGroup)
    , m_richtig(new ChoiceGroup(QStringLiteral("ZuordnungRichtigGroup"), texts::kRichtigGruppe,
                                {texts::kBeschriftungEinblenden, texts::kHaekchenSetzen}))
    , m_falsch(new ChoiceGroup(QStringLiteral("ZuordnungFalschGroup"), texts::kFalschGruppe,
                               {texts::kBeliebigVieleVersuche, texts::kKeineErneuteZuordnung}))
    , m_texte(new ChoiceGroup(QStringLiteral("ZuordnungstexteGroup"), texts::kZuordnungstexteGruppe,
                              {texts::kAlphabetisch, texts::kZufaelligGemischt}))
    , m_ziele(new ChoiceGroup(
          QStringLiteral("ZuordnungszieleGroup"), texts::kZuordnungszieleGruppe,
          {texts::kGeordnetNummeriert, texts::kZufaelligNummeriert, texts::kFragezeichen}))
    , m_riFa(new ChoiceGroup(QStringLiteral("RiFaRueckmeldungGroup"), texts::kRueckmeldungGruppe,
                             {texts::kSofort, texts::kAmEnde}))
    , m_erweitert(CommandButton(texts::kErweitert, QStringLiteral("ErweitertBtn")))
    , m_optionsPanel(new QWidget)
    , m_texteingabePanel(new QWidget)
    , m_hinweis(new QLabel(texts::kTexteingabeHinweis))
    , m_anzZeichen(new QCheckBox(texts::kAnzZeichenVorgeben))
{
    m_optionsPanel->setObjectName(QStringLiteral("OptionenPanel"));
    m_texteingabePanel->setObjectName(QStringLiteral("TexteingabePanel"));
    m_hinweis->setObjectName(QStringLiteral("TexteingabeHinweis"));
    m_hinweis->setWordWrap(true);
    m_anzZeichen->setObjectName(QStringLiteral("AnzZeichenVorgebenCheck"));

    auto* options = new QGridLayout(m_optionsPanel);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(m_richtig, 0, 0);
    options->addWidget(m_falsch, 0, 1);
    options->addWidget(m_texte, 1, 0);
    options->addWidget(m_ziele, 1, 1);

    auto* typing = new QVBoxLayout(m_texteingabePanel);
    typing->setContentsMargins(0, 0, 0, 0);
    typing->addWidget(m_hinweis);
    typing->addWidget(m_anzZeichen);

    auto* top = new QGridLayout;
    top->addWidget(m_abfrageModus, 0, 0);
    top->addWidget(m_zeitLimit, 0, 1);
    body()->addLayout(top);
    body()->addWidget(m_riFa);
    body()->addWidget(m_erweitert, 0, Qt::AlignLeft);
    body()->addWidget(m_optionsPanel);
    body()->addWidget(m_texteingabePanel);

    // Feedback starts at "Sofort" and hidden, and both extended panels start hidden.
    m_riFa->setValue(0);
    m_riFa->hide();
    m_optionsPanel->hide();
    m_texteingabePanel->hide();

    connect(m_erweitert, &TBitBtn2::clicked, this, &TUebOptForm::showExtendedPanel);
    // Each change of mode switches between the two extended panels, but only once they have been
    // unlocked.
    connect(m_abfrageModus, &ChoiceGroup::valueChanged, this, &TUebOptForm::updateExtendedPanel);
    connect(m_riFa, &ChoiceGroup::valueChanged, this, &TUebOptForm::updateFeedbackTime);
}

void TUebOptForm::Load(const UebOptTyp& values)
{
    m_abfrageModus->setValue(values.AbfrageModus);
    m_zeitLimit->Load(values.ZeitLimit, values.ZLimitMin, values.ZLimitSek);
    m_richtig->setValue(values.ZuordnungRichtig);
    m_falsch->setValue(values.ZuordnungFalsch);
    m_texte->setValue(values.Zuordnungstexte);
    m_ziele->setValue(values.Zuordnungsziele);
    m_anzZeichen->setChecked(values.AnzZeichenVorgeben);
    // The panels and the lock are refreshed directly, so they follow the loaded values whether or
    // not setValue() emits. Refreshing after m_falsch is set lets updateFeedbackTime() override it
    // to 1.
    updateExtendedPanel();
    updateFeedbackTime();
}

void TUebOptForm::Store(UebOptTyp& values) const
{
    m_abfrageModus->takeValue(values.AbfrageModus);
    m_zeitLimit->Store(values.ZeitLimit, values.ZLimitMin, values.ZLimitSek);
    m_richtig->takeValue(values.ZuordnungRichtig);
    m_falsch->takeValue(values.ZuordnungFalsch);
    m_texte->takeValue(values.Zuordnungstexte);
    m_ziele->takeValue(values.Zuordnungsziele);
    values.AnzZeichenVorgeben = m_anzZeichen->isChecked();
}

void TUebOptForm::setFeedbackTimeOffered(bool offered)
{
    m_riFa->setVisible(offered);
    // Hiding the group resets it to "Sofort", so feedbackTime() gives 0 while the group is not
    // offered.
    if (!offered)
        m_riFa->setValue(0);
}

int TUebOptForm::feedbackTime() const
{
    // Only index 1 means at the end. Any other index gives 0.
    return m_riFa->value() == 1 ? 1 : 0;
}

void TUebOptForm::showExtendedPanel()
{
    // The flag is never cleared and the button stays disabled, so the panel cannot be collapsed
    // for the rest of this dialog's life.
    m_extended = true;
    m_erweitert->setEnabled(false);
    updateExtendedPanel();
}

void TUebOptForm::updateExtendedPanel()
{
    const bool typing = m_abfrageModus->value() == kTexteingabe;
    m_optionsPanel->setVisible(m_extended && !typing);
    m_texteingabePanel->setVisible(m_extended && typing);
}

void TUebOptForm::updateFeedbackTime()
{
    // Without feedback during the run a failed position cannot be tried again.
    const bool atEnd = feedbackTime() == 1;
    if (atEnd)
        m_falsch->setValue(1);
    m_falsch->setEnabled(!atEnd);
}

} // namespace lw
