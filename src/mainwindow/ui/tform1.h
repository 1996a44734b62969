#pragma once

#include "mainwindow/mainstate.h"
#include "platform/ui/desktopshell.h"
#include "platform/ui/qtmessages.h"

#include <array>
#include <memory>
#include <QMainWindow>

class QAction;
class QActionGroup;
class QCheckBox;
class QPrinter;
class QVBoxLayout;
class QLabel;
class QMenu;
class QWidget;

namespace lw {

class SettingsStore;
class SecretStore;
class LearningView;
class CoverSheetWidget;
class QueryFieldClicks;
class TInfoPasswortForm;
class TInfoboxForm;
class TMeldForm;
class THoverPanel;
class TopicMenu;
class ViewCommands;
class WidgetExerciseHost;
class SlidingPuzzle;
class NetworkController;
class SeriesController;
class AuthoringCommands;
class BoardCommands;
class ExchangeCommands;
class UtilityCommands;

// The main window. It holds the one MainState and turns menu commands, keys and the
// close button into calls on it; all decisions live there.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(SettingsStore& store, SecretStore& secrets, ProgramFolders folders,
           QWidget* parent = nullptr);
    ~TForm1() override;

    MainState& state() { return *m_state; }
    // Shows the window for the first time: in its designed size where the screen has
    // room for it, else maximised.
    void ShowAtStart();
    // The first activation: settings, command line, menus. Runs once.
    void Activate(const QStringList& arguments);

    void UpdateModeDisplay();
    void EnterLearningView();
    void ShowTitle();

    // Tests put their own message adapter in place of the message boxes, and their own
    // shell in place of the desktop's.
    void setMessages(Messages* messages);
    void setShell(Shell* shell);
    Messages& messages();
    // The shell the window opens files and addresses with (the tests' when set).
    Shell& shell();

    // Menu commands, public so that tests can drive them as the menu does.
    void Oeffnen1Click();
    void Speichern1Click();
    void SpeichernUnter1Click();
    void Schliessen1Click();
    void Beenden1Click();
    // F12: the batch picture password, then the next document.
    void Spezial1Click();
    void Inhalt1Click();
    void Druckereinrichtung1Click();
    void Vollbild1Click();
    void Fenster1Click();
    void Minimieren1Click();
    void WerkzeugleisteKlappenClick();
    void WerkzeugSeiteClick(bool links);
    // The learning view's commands.
    void SetZoomStep(int step);
    void ScrollView(double dxPart, double dyPart);
    void SetTool(int tool);
    void SetLayer(int ebene, bool on);
    void Redraw();
    // The query fields' commands.
    void AlleAbdeckenClick();
    void AlleAufdeckenClick();
    void NummerModusClick(int modus);
    void AbdeckblattEinClick();
    void AbdeckblattAusClick();
    void AbdeckerBtnClick();
    CoverSheetWidget* coverSheet() const { return m_coverSheet; }
    // The topic menu and its commands; the about window; thumbnails.
    TopicMenu* topicMenu() const { return m_topicMenu; }
    void OrdnerWaehlenClick();
    void VorschaubilderClick();
    void InfoClick();
    // The exercise commands: "Individual-Übung" and "Übung abbrechen".
    void UebungStart1Click();
    void Lernkarte1Click();
    // "Übungs&einstellungen...": the option dialog of the document type, which starts.
    void UebOpt1Click();
    // The tool button "Netz-Übung teilnehmen".
    void NetzUebTeilnehmenBtnMouseDown();
    // A click on the page during an exercise: points and links usable in it open.
    bool ExercisePointClick(QPointF fractions);
    WidgetExerciseHost* exercise() const { return m_exercise; }
    // "&Schiebepuzzle" and the puzzle on screen.
    SlidingPuzzle* puzzle() const { return m_puzzle; }
    NetworkController* network() const { return m_network; }
    // "&Autorenfunktion" with its dialogs.
    AuthoringCommands* authoring() const { return m_authoring; }
    // "Tausch&börse" and the update check.
    ExchangeCommands* exchange() const { return m_exchange; }
    // The exercise series: composing, packages and running.
    SeriesController* series() const { return m_series; }
    // Mail, the note box and the program link fields.
    UtilityCommands* utilities() const { return m_utilities; }
    // The info window shows an info point's text.
    void ShowInfoPoint(const ObjDataTyp& point);
    // Opens a point or link as a click in the learning view would.
    void TestPoint(const ObjDataTyp& point);

    bool toolBarCollapsed() const { return m_toolBarCollapsed; }
    bool toolBarLeft() const { return m_state->settings().WerkzeugPos != 0; }
    QWidget* startPanel() const { return m_startPanel; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QAction* action(const QString& objectName) const;
    // Commands that only make sense in the learning view are disabled elsewhere.
    void addLearningViewOnly(QAction* action) { m_learningViewOnly.append(action); }
    LearningView* learningView() const { return m_learningView; }
    // The tool bar and its column of buttons, for the subsystems that add their own.
    QWidget* toolBar() const { return m_toolBar; }
    QVBoxLayout* toolsLayout() const { return m_toolsLayout; }
    BoardCommands* board() const { return m_board; }
    // The learning view printed, saved and copied.
    ViewCommands* viewOutput() const { return m_viewOutput; }

signals:
    // Every tool change, from whichever button or menu.
    void toolChanged(int tool);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The link password dialog, made when a link first asks for its password.
    TInfoPasswortForm& passwordForm();
    void buildMenus();
    void buildPanels();
    void buildViewMenus();
    void buildQueryFieldCommands();
    void buildTopicMenu();
    void buildExerciseCommands();
    static QPrinter& printer();
    void pageClicked(QPointF fractions);
    void syncNumberingControls();
    void buildToolBarContents(QVBoxLayout* tools);
    void syncViewControls();
    void layoutToolBar();
    QString askSavePath();

    class ForwardingMessages;
    std::unique_ptr<ForwardingMessages> m_messages;
    QtMessages m_boxes;
    DesktopShell m_shell;
    class ForwardingShell;
    std::unique_ptr<ForwardingShell> m_activeShell;
    std::unique_ptr<MainState> m_state;
    bool m_activated = false;
    bool m_toolBarCollapsed = false;

    QWidget* m_viewArea = nullptr;
    QWidget* m_toolBar = nullptr;
    THoverPanel* m_collapseButton = nullptr;
    QWidget* m_startPanel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_titlePanel = nullptr;
    QWidget* m_exerciseStatusPanel = nullptr;
    QAction* m_collapseAction = nullptr;
    QActionGroup* m_sideGroup = nullptr;
    QList<QAction*> m_learningViewOnly;
    LearningView* m_learningView = nullptr;
    std::array<QCheckBox*, 4> m_layerBoxes{};
    std::array<QAction*, 4> m_layerActions{};
    QList<QAction*> m_toolActions;
    QList<THoverPanel*> m_toolButtons;
    class ClickHost;
    std::unique_ptr<ClickHost> m_clickHost;
    std::unique_ptr<QueryFieldClicks> m_clicks;
    TInfoPasswortForm* m_passwordForm = nullptr;
    TInfoboxForm* m_infoBox = nullptr;
    TMeldForm* m_progress = nullptr;
    TopicMenu* m_topicMenu = nullptr;
    QMenu* m_topicMenuBar = nullptr;
    CoverSheetWidget* m_coverSheet = nullptr;
    std::array<QAction*, 3> m_numberingActions{};
    std::array<THoverPanel*, 3> m_numberingButtons{};
    QVBoxLayout* m_toolsLayout = nullptr;
    WidgetExerciseHost* m_exercise = nullptr;
    SlidingPuzzle* m_puzzle = nullptr;
    NetworkController* m_network = nullptr;
    QAction* m_abortAction = nullptr;
    AuthoringCommands* m_authoring = nullptr;
    BoardCommands* m_board = nullptr;
    ViewCommands* m_viewOutput = nullptr;
    ExchangeCommands* m_exchange = nullptr;
    SeriesController* m_series = nullptr;
    UtilityCommands* m_utilities = nullptr;
};

} // namespace lw
