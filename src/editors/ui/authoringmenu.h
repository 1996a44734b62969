#pragma once

#include <functional>
#include <QObject>

class QMenu;

namespace lw {

class Messages;
class MainState;
class ProgressReporter;
class TBildErwForm;
class TBilderPasswortForm;
class TForm1;
class TProjektInfoForm;
class TSeitenverhaeltnisForm;

// The commands of the menu "&Autorenfunktion" and the dialogs they open, each made once
// with the main window. The menu is usable in the learning view only.
class AuthoringCommands : public QObject {
    Q_OBJECT
public:
    AuthoringCommands(TForm1& form, ProgressReporter& progress);

    // "Freie Text-&Bild-/Bild-Text-Zuordnung...": begins a new document of that type and
    // opens its editor.
    void NeuBildbeschriftung1Click();
    // "Dokument&eigenschaften...".
    void Dokumenteigenschaften1Click();
    // "&Seitenverhältnis...".
    void Seitenverhaeltnis1Click();
    // The "&Basisbild" submenu.
    void BasisbildAusDatei1Click();
    void BasisbildAusZwischenablage1Click();
    void BasisbildKopieren1Click();
    void BasisbildLoeschen1Click();
    void BasisbildGroesse1Click();

    // The editor a new free assignment opens in; until the object editor is there, the
    // new document waits on the page for its base picture and properties.
    std::function<void()> openObjectEditor;

    QMenu* menu() const { return m_menu; }
    TBilderPasswortForm& passwords() const { return *m_passwords; }
    TSeitenverhaeltnisForm& ratio() const { return *m_ratio; }
    TBildErwForm& basePicture() const { return *m_bildErw; }
    TProjektInfoForm& properties() const { return *m_properties; }

private:
    void buildMenu();
    // After a command changed the page: caption, start panel and page follow.
    void pageChanged();

    TForm1& m_form;
    MainState& m_state;
    Messages& m_messages;
    QMenu* m_menu = nullptr;
    TBilderPasswortForm* m_passwords;
    TSeitenverhaeltnisForm* m_ratio;
    TBildErwForm* m_bildErw;
    TProjektInfoForm* m_properties;
};

// Puts "&Autorenfunktion" into the window's menu bar, before "&Hilfe", with its dialogs.
AuthoringCommands* BuildAuthoringMenu(TForm1& form, ProgressReporter& progress);

} // namespace lw
