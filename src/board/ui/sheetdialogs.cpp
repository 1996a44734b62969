/*
 * Builds the two dialogs that ask for the settings of a new board sheet and hand the answers back
 * as a SheetRequest. Each Execute fills its widgets from a SheetDialogMemory and runs the dialog
 * modally. Only on OK does it write the entries back into that memory and then fill the request,
 * so the next opening starts from the last accepted values and a cancel leaves both untouched.
 * Colours cross between the memory's QRgb values and the colour buttons' Colour numbers through
 * toColour and toRgb. Both dialogs share the number-entry and colour-row helpers.
 */
#include "board/ui/sheetdialogs.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditz.h"
#include "editors/ui/colourbutton.h"

#include <algorithm>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lw {

namespace {

// The board keeps RGB values; the colour buttons show the document's colour numbers.
Colour toColour(QRgb rgb)
{
    // Packs red into the lowest byte, green into the next and blue into the third, dropping alpha;
    // qRgb(0x12, 0x34, 0x56) becomes 0x563412.
    return Colour(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}
QRgb toRgb(Colour c)
{
    // Reads the same byte positions back, so a colour survives the round trip apart from alpha,
    // which qRgb sets opaque.
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Every count and margin entry is made here with the same 70-pixel width cap;
// TBlattTabelleForm::Execute clamps to these limits again after OK.
TNumEditZ* numberEdit(const QString& name, int minimum, int maximum, QWidget* parent)
{
    auto* edit = new TNumEditZ(parent);
    edit->setObjectName(name);
    edit->SetMinValue(minimum);
    edit->SetMaxValue(maximum);
    edit->setMaximumWidth(70);
    return edit;
}

void addColourRows(QFormLayout* form, ColourButton*& line, ColourButton*& background,
                   QWidget* parent)
{
    line = new ColourButton(QStringLiteral("StrichfarbeBtn"), parent);
    background = new ColourButton(QStringLiteral("HintergrundfarbeBtn"), parent);
    form->addRow(line->label(QStringLiteral("&Linienfarbe:")), line);
    form->addRow(background->label(QStringLiteral("&Hintergrundfarbe:")), background);
}

// An entry with "+" and "-" beside it, one step each.
QHBoxLayout* steppedRow(TNumEditZ* edit, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    const struct {
        const char* caption;
        const char* name;
        int step;
    } steps[] = {{"+", "Plus", 1}, {"-", "Minus", -1}};
    for (const auto& s : steps) {
        // The button's object name joins the edit's name and the step name, e.g. "ZeilenEditPlus"
        // and "ZeilenEditMinus".
        TBitBtn2* b = CommandButton(QString::fromLatin1(s.caption),
                                    edit->objectName() + QString::fromLatin1(s.name), parent);
        b->setFixedWidth(28);
        const int step = s.step;
        // The edit is the connection's context, so the handler goes with it. The clamp keeps a
        // press at a limit in range, e.g. "-" at 1 leaves a table count at 1.
        QObject::connect(b, &TBitBtn2::clicked, edit, [edit, step] {
            edit->SetValue(std::clamp(edit->GetValue() + step, edit->MinValue(), edit->MaxValue()));
        });
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

} // namespace

TBlattAnzahlForm::TBlattAnzahlForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BlattAnzahlForm"));
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" Freie Eingabe "), this);
    auto* form = new QFormLayout(group);
    // Execute overwrites this value on every opening with the count remembered for the chosen
    // ruling.
    AnzEdit = numberEdit(QStringLiteral("AnzEdit"), 1, kBlattZahlMax, group);
    auto* label = new QLabel(QStringLiteral("&Anzahl:"), group);
    label->setBuddy(AnzEdit);
    form->addRow(label, AnzEdit);
    addColourRows(form, StrichfarbeBtn, HintergrundfarbeBtn, group);
    column->addWidget(group);
    column->addWidget(OkCancelButtons(this, new TBitBtn2(QStringLiteral("OK"), this),
                                      new TBitBtn2(QStringLiteral("Abbrechen"), this)));
    ApplyDialogLook(this);
}

bool TBlattAnzahlForm::Execute(const QString& title, SheetRuling ruling, SheetDialogMemory& memory,
                               SheetRequest& request)
{
    setWindowTitle(title);
    // Each ruling has its own remembered count, while the two colours are one pair shared by every
    // ruling this dialog serves.
    AnzEdit->SetValue(memory.count(ruling));
    StrichfarbeBtn->setColour(toColour(memory.lineColour));
    HintergrundfarbeBtn->setColour(toColour(memory.background));
    AnzEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    memory.lineColour = toRgb(StrichfarbeBtn->colour());
    memory.background = toRgb(HintergrundfarbeBtn->colour());
    request.ruling = ruling;
    // remember stores the entered count for this ruling and returns the value the request gets;
    // request fields not set here keep what the caller passed in.
    request.count = memory.remember(ruling, AnzEdit->GetValue());
    request.lineColour = memory.lineColour;
    request.background = memory.background;
    return true;
}

TBlattTabelleForm::TBlattTabelleForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BlattTabelleForm"));
    setWindowTitle(QStringLiteral("Blatt mit Tabelle"));
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" &Tabellengröße und -farbe "), this);
    auto* form = new QFormLayout(group);
    ZeilenEdit = numberEdit(QStringLiteral("ZeilenEdit"), 1, kBlattZahlMax, group);
    SpaltenEdit = numberEdit(QStringLiteral("SpaltenEdit"), 1, kBlattZahlMax, group);
    const struct {
        const char* caption;
        TNumEditZ* edit;
    } counts[] = {{"&Zeilen:", ZeilenEdit}, {"&Spalten:", SpaltenEdit}};
    for (const auto& c : counts) {
        auto* label = new QLabel(QString::fromLatin1(c.caption), group);
        label->setBuddy(c.edit);
        form->addRow(label, steppedRow(c.edit, group));
    }
    addColourRows(form, StrichfarbeBtn, HintergrundfarbeBtn, group);
    FreiraumCheck = new QCheckBox(QStringLiteral("&Freiraum um die Tabelle einstellen"), group);
    FreiraumCheck->setObjectName(QStringLiteral("FreiraumCheck"));
    form->addRow(FreiraumCheck);
    column->addWidget(group);

    // The four margin entries sit in their own untitled box, hidden until the check box is ticked.
    m_margins = new QGroupBox(this);
    auto* margins = new QFormLayout(m_margins);
    const struct {
        const char* caption;
        const char* name;
        TNumEditZ** edit;
    } sides[] = {{"Links:", "LinksEdit", &LinksEdit},
                 {"Rechts:", "RechtsEdit", &RechtsEdit},
                 {"Oben:", "ObenEdit", &ObenEdit},
                 {"Unten:", "UntenEdit", &UntenEdit}};
    for (const auto& side : sides) {
        *side.edit = numberEdit(QString::fromLatin1(side.name), 0, 100, m_margins);
        auto* row = new QHBoxLayout;
        row->addWidget(*side.edit);
        row->addWidget(new QLabel(QStringLiteral("%"), m_margins));
        row->addStretch(1);
        margins->addRow(QString::fromLatin1(side.caption), row);
    }
    column->addWidget(m_margins);
    m_margins->hide();
    // The dialog grows to show the margins and shrinks again without them.
    connect(FreiraumCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_margins->setVisible(on);
        adjustSize();
    });
    column->addWidget(OkCancelButtons(this, new TBitBtn2(QStringLiteral("OK"), this),
                                      new TBitBtn2(QStringLiteral("Abbrechen"), this)));
    ApplyDialogLook(this);
}

bool TBlattTabelleForm::Execute(SheetDialogMemory& memory, SheetRequest& request)
{
    ZeilenEdit->SetValue(memory.rows);
    SpaltenEdit->SetValue(memory.columns);
    StrichfarbeBtn->setColour(toColour(memory.tableLineColour));
    HintergrundfarbeBtn->setColour(toColour(memory.tableBackground));
    FreiraumCheck->setChecked(memory.margins);
    // Set directly because setChecked emits toggled only on a change; if the box already matched
    // memory.margins, the handler would not run and the box could keep a stale visibility.
    m_margins->setVisible(memory.margins);
    LinksEdit->SetValue(memory.left);
    RechtsEdit->SetValue(memory.right);
    ObenEdit->SetValue(memory.top);
    UntenEdit->SetValue(memory.bottom);
    // Sizes the dialog to its visible parts, so it opens small while the margins stay hidden.
    adjustSize();
    if (exec() != QDialog::Accepted)
        return false;
    // The entries are clamped again to the ranges the edits were given before they reach the
    // memory.
    memory.rows = std::clamp(ZeilenEdit->GetValue(), 1, kBlattZahlMax);
    memory.columns = std::clamp(SpaltenEdit->GetValue(), 1, kBlattZahlMax);
    memory.tableLineColour = toRgb(StrichfarbeBtn->colour());
    memory.tableBackground = toRgb(HintergrundfarbeBtn->colour());
    memory.margins = FreiraumCheck->isChecked();
    memory.left = std::clamp(LinksEdit->GetValue(), 0, 100);
    memory.right = std::clamp(RechtsEdit->GetValue(), 0, 100);
    memory.top = std::clamp(ObenEdit->GetValue(), 0, 100);
    memory.bottom = std::clamp(UntenEdit->GetValue(), 0, 100);
    // Starting from a default request drops whatever the caller's request held; count carries the
    // rows.
    request = SheetRequest{};
    request.ruling = SheetRuling::Tabelle;
    request.count = memory.rows;
    request.columns = memory.columns;
    request.lineColour = memory.tableLineColour;
    request.background = memory.tableBackground;
    // Without the box ticked the table keeps the usual 5 % all round.
    if (memory.margins) {
        // The margins are remembered even when the box is unticked, so ticking it on a later
        // opening brings them back.
        request.left = memory.left;
        request.right = memory.right;
        request.top = memory.top;
        request.bottom = memory.bottom;
    }
    return true;
}

} // namespace lw
