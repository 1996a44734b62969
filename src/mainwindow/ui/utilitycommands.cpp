/*
 * Wires the main window's mail, note-box and link-field commands into the window. The constructor
 * adds menu actions to the existing Datei and Optionen menus, builds a tool bar column with the
 * mail button and one small button per link field, and connects them to its slots. Link data lives
 * in the program settings of the form's state: currentLinks copies it out for the dialog,
 * takeLinks writes the dialog's answer back, and SettingsRead refreshes the button captions and
 * tool tips. Mail goes through the shared hand-off member and a confirm callback that tests can
 * replace, and the note box window is created on first use and reused afterwards.
 */
#include "utilitycommands.h"

#include "common/linkfields.h"
#include "common/ui/tnotizboxform.h"
#include "common/ui/tverknuepfungenform.h"
#include "linkfieldbutton.h"
#include "mainwindow/documentmail.h"
#include "mainwindow/mainwindowtexts.h"
#include "tform1.h"
#include "tmailform.h"
#include "toolbarpanels.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

constexpr int kLinkButtonWidth = 28;
constexpr int kLinkButtonHeight = 24;
constexpr int kMailPanelHeight = 26;

} // namespace

// Parented to the form, so Qt deletes this object with the window; the mail form and link dialog
// are children of the form too. m_confirmMail starts as a lambda capturing this that calls the
// mail form's Confirm, so it only works while this object lives.
UtilityCommands::UtilityCommands(TForm1& form, Shell& shell, QWidget* toolBar, QVBoxLayout& tools)
    : QObject(&form)
    , m_form(form)
    , m_shell(shell)
    , m_mailForm(new TMailForm(&form))
    , m_linkDialog(new TVerknuepfungenForm(form.messages(), &form))
    , m_confirmMail([this](const QString& path) { return m_mailForm->Confirm(path); })
{
    // "&Datei": before the printer set-up.
    if (auto* datei = form.findChild<QMenu*>(u"DateiMenu"_s)) {
        // When no menu named DateiMenu exists, no mail item is added, but the tool bar's mail
        // button below is still built.
        auto* mail = new QAction(texts::kMailMenue, datei);
        mail->setObjectName(u"PerEMailVersenden1"_s);
        // QMenu::insertAction appends the item when the action to insert before is null.
        datei->insertAction(form.action(u"Druckereinrichtung1"_s), mail);
        connect(mail, &QAction::triggered, this, &UtilityCommands::EMailClick);
    }
    if (auto* optionen = form.findChild<QMenu*>(u"OptionenMenu"_s)) {
        optionen->addSeparator();
        QAction* notiz = optionen->addAction(u"Noti&zbox..."_s);
        notiz->setObjectName(u"Notizbox1"_s);
        connect(notiz, &QAction::triggered, this, &UtilityCommands::NotizboxClick);
        QAction* links = optionen->addAction(u"&Verknüpfungsfelder..."_s);
        links->setObjectName(u"Verknuepfungsfelder1"_s);
        connect(links, &QAction::triggered, this, &UtilityCommands::VerknuepfungsfelderClick);
    }

    // The tool bar: the mail button, then the link fields under their caption, before
    // the stretch that closes the bar.
    auto* box = new QWidget(toolBar);
    box->setObjectName(u"HilfsmittelPan"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(tools.spacing());
    THoverPanel* mailButton = ToolBarPanel(new THoverPanel(box), u"EMailBtn"_s, u"E-Mail"_s,
                                           u"Dokument per E-Mail versenden"_s, kMailPanelHeight);
    connect(mailButton, &THoverPanel::clicked, this, &UtilityCommands::EMailClick);
    column->addWidget(mailButton);
    auto* caption = new QLabel(u"Externe Programme"_s, box);
    caption->setObjectName(u"ExterneProgrammeLabel"_s);
    caption->setAlignment(Qt::AlignHCenter);
    // Breaks into two lines where the bar is narrower than the words.
    caption->setWordWrap(true);
    column->addWidget(caption);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // Only the kLinkFieldCount ordinary fields get buttons; the keyboard link at kKeyboardLink has
    // settings but no button. m_linkButtons holds three pointers, so kLinkFieldCount must not
    // exceed three.
    for (int field = 0; field < kLinkFieldCount; ++field) {
        auto* button = new LinkFieldButton(box);
        ToolBarPanel(button, u"Verknuepfungsfeld%1"_s.arg(field + 1), DefaultLinkCaption(field),
                     DefaultLinkHint(field), kLinkButtonHeight);
        button->setFixedSize(kLinkButtonWidth, kLinkButtonHeight);
        // field is captured by value, so each button reports its own index; the mouse button is
        // passed on to decide between running the link and opening the dialog.
        connect(button, &LinkFieldButton::pressedWith, this,
                [this, field](Qt::MouseButton b) { LinkFieldPressed(field, b); });
        row->addWidget(button);
        m_linkButtons[field] = button;
    }
    row->addStretch(1);
    column->addLayout(row);
    // Inserted just before the last item of tools, which the caller leaves as the closing stretch;
    // for an empty layout the index is -1, and QBoxLayout appends on a negative index.
    tools.insertWidget(tools.count() - 1, box);
}

UtilityCommands::~UtilityCommands() = default;

void UtilityCommands::setMailConfirm(std::function<bool(const QString&)> confirm)
{
    m_confirmMail = std::move(confirm);
}

void UtilityCommands::EMailClick()
{
    // ShowTitle runs after every mail attempt, whatever its outcome, because the result of
    // MailCurrentDocument is not checked here.
    MailCurrentDocument(m_form.state(), m_mail, m_form.messages(), m_confirmMail);
    m_form.ShowTitle();
}

// The note box gets a callback rather than a font name, so it reads the form state's current font
// each time it asks.
void UtilityCommands::NotizboxClick()
{
    // Made when first opened: most lessons never open it, and start-up stays quick.
    if (!m_notizbox)
        m_notizbox = new TNotizboxForm(
            m_form.messages(), [this] { return m_form.state().currentFontName(); }, &m_form);
    m_notizbox->ShowNotizbox();
}

// Three values per ordinary field; the keyboard link at kKeyboardLink gets a target and hint but
// no caption, so its caption keeps the default of LinkFieldValues.
LinkFieldValues UtilityCommands::currentLinks() const
{
    const ProgramSettings& s = m_form.state().settings();
    LinkFieldValues v;
    for (int field = 0; field < kLinkFieldCount; ++field) {
        v.targets[field] = s.Verknuepfung[field];
        v.captions[field] = s.VerknuepfungName[field];
        v.hints[field] = s.VerknuepfungHint[field];
    }
    v.targets[kKeyboardLink] = s.VerknuepfungT;
    v.hints[kKeyboardLink] = s.VerknuepfungHintT;
    return v;
}

// Mirror of currentLinks, so a caption entered for the keyboard link is dropped. It ends by
// refreshing the buttons, so callers need no separate SettingsRead.
void UtilityCommands::takeLinks(const LinkFieldValues& v)
{
    ProgramSettings& s = m_form.state().settings();
    for (int field = 0; field < kLinkFieldCount; ++field) {
        s.Verknuepfung[field] = v.targets[field];
        s.VerknuepfungName[field] = v.captions[field];
        s.VerknuepfungHint[field] = v.hints[field];
    }
    s.VerknuepfungT = v.targets[kKeyboardLink];
    s.VerknuepfungHintT = v.hints[kKeyboardLink];
    SettingsRead();
}

// Only the ordinary fields' buttons are touched; for example a caption "Editor" shows as "Edi",
// while the tool tip carries the hint in full.
void UtilityCommands::SettingsRead()
{
    const ProgramSettings& s = m_form.state().settings();
    for (int field = 0; field < kLinkFieldCount; ++field) {
        // At most three characters fit the small button.
        m_linkButtons[field]->SetCaption(s.VerknuepfungName[field].left(3));
        m_linkButtons[field]->setToolTip(s.VerknuepfungHint[field]);
    }
}

void UtilityCommands::VerknuepfungsfelderClick()
{
    // The dialog is refilled from the settings each time, so edits from a cancelled run do not
    // carry over; on anything but Accepted the settings stay unchanged.
    m_linkDialog->SetValues(currentLinks());
    if (m_linkDialog->exec() == QDialog::Accepted)
        takeLinks(m_linkDialog->values());
}

void UtilityCommands::LinkFieldPressed(int field, Qt::MouseButton button)
{
    // The target is read from the settings at press time, not from the button, and a target of
    // only spaces counts as empty.
    const LinkFieldValues links = currentLinks();
    const QString target = links.targets[field].trimmed();
    // An unset field, or a right-button press on any field, opens the dialog instead of running
    // anything.
    if (target.isEmpty() || button == Qt::RightButton) {
        VerknuepfungsfelderClick();
        return;
    }
    // Any other button, such as left or middle, hands the trimmed target to the shell.
    RunLinkField(target, m_shell, m_form.messages());
}

} // namespace lw
