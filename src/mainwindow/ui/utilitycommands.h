#pragma once

#include "platform/xdgmailhandoff.h"

#include <array>
#include <functional>
#include <QObject>

class QVBoxLayout;
class QWidget;

namespace lw {

class LinkFieldButton;
class Shell;
class TForm1;
class TMailForm;
class TNotizboxForm;
class TVerknuepfungenForm;
struct LinkFieldValues;

// The main window's small helpers: sending the document by mail, the note box and the
// program link fields with their dialog. They add their menu items and tool bar buttons
// to the window and keep their windows for the whole run.
class UtilityCommands : public QObject {
    Q_OBJECT
public:
    UtilityCommands(TForm1& form, Shell& shell, QWidget* toolBar, QVBoxLayout& tools);
    ~UtilityCommands() override;

    // "Per E-&Mail versenden..." and the tool bar's EMailBtn.
    void EMailClick();
    // "Noti&zbox...".
    void NotizboxClick();
    // "&Verknüpfungsfelder...": the dialog; the buttons follow on OK.
    void VerknuepfungsfelderClick();
    // A press on link field 0..2, or on the keyboard link (3), with the given button.
    void LinkFieldPressed(int field, Qt::MouseButton button);

    // The buttons take captions and hints from the settings just read.
    void SettingsRead();

    // Null until the note box is first opened.
    TNotizboxForm* notizbox() const { return m_notizbox; }
    TVerknuepfungenForm* linkDialog() const { return m_linkDialog; }
    LinkFieldButton* linkButton(int field) const { return m_linkButtons[field]; }
    // Tests answer the mail dialog; the default shows TMailForm.
    void setMailConfirm(std::function<bool(const QString&)> confirm);

private:
    LinkFieldValues currentLinks() const;
    void takeLinks(const LinkFieldValues& values);

    TForm1& m_form;
    Shell& m_shell;
    XdgMailHandOff m_mail;
    TMailForm* m_mailForm;
    TNotizboxForm* m_notizbox = nullptr;
    TVerknuepfungenForm* m_linkDialog;
    std::array<LinkFieldButton*, 3> m_linkButtons{};
    std::function<bool(const QString&)> m_confirmMail;
};

} // namespace lw
