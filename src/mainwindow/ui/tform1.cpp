/*
 * Builds and runs the main window. The constructor wires MainState's callbacks, builds the menus,
 * the tool bar and the LearningView, and hands the window to the command objects for authoring,
 * board, exchange, series, utilities, view output and worksheets. Messages and Shell go through
 * forwarding objects, so setMessages and setShell can redirect them after everything holding them
 * was built. Start-up has two steps: ShowAtStart holds the view's redraws and shows the window,
 * then Activate reads the settings and command line once and releases the hold. Menu entries and
 * tool-bar panels call the same slots, and syncViewControls and syncNumberingControls copy the
 * state back into both.
 */
#include "tform1.h"

#include "common/ui/dialoglook.h"
#include "common/ui/screenfit.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tinfobox.h"
#include "common/ui/tinfoboxform.h"
#include "common/ui/tmeldform.h"
#include "coversheetwidget.h"
#include "editors/layouts.h"
#include "editors/ui/authoringmenu.h"
#include "mainwindow/batchprotection.h"
#include "board/ui/boardcommands.h"
#include "exercise/ui/exercisemenus.h"
#include "network/ui/networkcontroller.h"
#include "exercise/ui/slidingpuzzle.h"
#include "exercise/ui/widgetexercisehost.h"
#include "exchange/ui/exchangecommands.h"
#include "series/ui/seriescontroller.h"
#include "learningview.h"
#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/queryfields.h"
#include "mainwindow/queryfieldtexts.h"
#include "mainwindow/thumbnails.h"
#include "mainwindow/topiclisttext.h"
#include "mainwindow/ui/thumbnaildialog.h"
#include "mainwindow/ui/topicmenu.h"
#include "mainwindow/ui/tthemenlisteform.h"
#include "tinfopasswortform.h"
#include "toolbarpanels.h"
#include "utilitycommands.h"
#include "worksheet/print/printplacement.h"
#include "worksheet/print/viewcommands.h"
#include "worksheet/ui/worksheetcommands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace lw {

namespace {

// layoutToolBar gives the open bar this fixed width and the collapsed bar a width of 0.
constexpr int kToolBarWidth = 118;
// The window's size on first start where the screen has room for it.
constexpr QSize kDesignSize(1076, 780);
// The heights of the tool bar's panels: the modes, the query-field commands, the
// zoom, scroll and tool rows.
constexpr int kModePanelHeight = 40;
constexpr int kCommandPanelHeight = 26;
constexpr int kSmallPanelHeight = 22;
// Used for both the height and the fixed width of the title's two step arrows, so they are square.
constexpr int kArrowPanelSize = 24;

// The window whose "&Inhalt" the help buttons open; tests make several in turn.
TForm1* helpWindow = nullptr;

// Taken by value, so the replace changes only the copy; "a\r\nb" becomes "a\nb".
QString textsOnScreen(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Lets tests swap the message boxes for a recorder after the state was built.
class TForm1::ForwardingMessages final : public Messages {
public:
    explicit ForwardingMessages(Messages* target)
        : target(target)
    {}
    // Each call goes to the current target; setMessages swaps it without anything holding this
    // object having to know.
    void error(const QString& text) override { target->error(text); }
    void warning(const QString& text) override { target->warning(text); }
    void information(const QString& text) override { target->information(text); }
    Answer ask(const QString& text, Buttons buttons) override { return target->ask(text, buttons); }
    // Never null: setMessages falls back to the window's own message boxes.
    Messages* target;
};

// Lets tests put their own shell in place of the desktop's after the window was built.
class TForm1::ForwardingShell final : public Shell {
public:
    explicit ForwardingShell(Shell* target)
        : target(target)
    {}
    bool open(const QString& path) override { return target->open(path); }
    // Never null: setShell falls back to the desktop shell.
    Shell* target;
};

// What a click on the page needs from the window: the password dialog, the info
// window, document links and a redraw of the changed objects.
class TForm1::ClickHost final : public QueryFieldHost {
public:
    explicit ClickHost(TForm1& form)
        : m_form(form)
    {}
    // The password dialog is created on its first use and then kept.
    std::optional<QString> askLinkPassword() override { return m_form.passwordForm().Ask(); }
    void showInfoPoint(const ObjDataTyp& point) override { m_form.ShowInfoPoint(point); }
    void openDocumentLink(const QString& text) override
    {
        MainState& state = m_form.state();
        // Links open with the window's current messages and the state's link folders.
        OpenDocumentLink(text, state.linkFolders(), *m_form.m_messages, state);
    }
    LinkFolders linkFolders() const override { return m_form.m_state->linkFolders(); }
    void partialRedraw() override
    {
        // Checked because this host is created before buildPanels makes the learning view.
        if (m_form.m_learningView)
            m_form.m_learningView->PartialRedraw();
    }

private:
    TForm1& m_form;
};

TForm1::TForm1(SettingsStore& store, SecretStore& secrets, ProgramFolders folders, QWidget* parent)
    : QMainWindow(parent)
    , m_messages(std::make_unique<ForwardingMessages>(&m_boxes))
    , m_boxes(this)
    , m_activeShell(std::make_unique<ForwardingShell>(&m_shell))
    , m_state(std::make_unique<MainState>(*m_messages, store, secrets, std::move(folders)))
{
    setObjectName(QStringLiteral("Form1"));
    m_boxes.setTitle(m_state->ApplicationTitle());
    resize(kDesignSize);
    KeepWindowsOnScreen();
    // MainState asks the window for a save path through this callback; an empty string means
    // cancelled.
    m_state->askSavePath = [this] { return askSavePath(); };
    m_state->runAborted = [this] {
        // Both run kinds are checked because they are created later in this constructor; each is
        // left without a question before the window returns to the learning view.
        if (m_exercise)
            m_exercise->LeaveWithoutQuestion();
        if (m_puzzle)
            m_puzzle->LeaveWithoutQuestion();
        EnterLearningView();
    };
    m_state->documentShown = [this] {
        // After a document shows, the title, the view controls, the mode display and the page all
        // follow it.
        ShowTitle();
        syncViewControls();
        UpdateModeDisplay();
        Redraw();
    };
    m_clickHost = std::make_unique<ClickHost>(*this);
    // The clicks use the forwarding messages and shell, so later swaps reach them as well.
    m_clicks = std::make_unique<QueryFieldClicks>(*m_messages, *m_activeShell, m_state->random(),
                                                  *m_clickHost);
    // The order matters: buildMenus makes the Ansicht and Hilfe menus that later builders look up,
    // buildPanels makes the learning view and tool layout, buildQueryFieldCommands adds the
    // stretch that buildExerciseCommands inserts before, and buildTopicMenu goes before the
    // Abfragefelder menu.
    buildMenus();
    buildPanels();
    buildQueryFieldCommands();
    buildTopicMenu();
    buildExerciseCommands();
    m_progress = new TMeldForm(this);
    m_authoring = BuildAuthoringMenu(*this, *m_progress);
    m_board = new BoardCommands(*this);
    m_exchange = new ExchangeCommands(*this);
    // The series needs the exercise host, so it comes after buildExerciseCommands; its entries go
    // into that menu and into the authoring menu when there is one.
    m_series = new SeriesController(*this, *m_exercise);
    m_series->AddMenuEntries(*findChild<QMenu*>(QStringLiteral("UebungMenu")),
                             m_authoring ? m_authoring->menu() : nullptr);
    // Mail, note box and link fields.
    m_utilities = new UtilityCommands(*this, *m_activeShell, m_toolBar, *m_toolsLayout);
    // Printing, saving and copying the view.
    m_viewOutput = new ViewCommands(*this);
    // The worksheet generator.
    new WorksheetCommands(*this);
    // A help button in any window opens what the menu's "&Inhalt" opens.
    helpWindow = this;
    // The handler is shared by all windows, so it always opens the help of the window built last.
    TBitBtn2::SetHelpHandler([](QWidget*) {
        if (helpWindow)
            helpWindow->Inhalt1Click();
    });
    m_state->topicsChanged = [this] {
        m_topicMenu->Rebuild();
        ShowTitle();
    };
    // Every window starts in the learning view.
    EnterLearningView();
    ShowTitle();
}

// Holding before show keeps the first show and resize events from composing the page; Activate
// releases the hold.
void TForm1::ShowAtStart()
{
    // Nothing is painted before Activate has run; the page is composed once, there.
    m_learningView->HoldRedraws(true);
    // On a classroom laptop (1366 × 768, 1280 × 720) the designed size is taller than the
    // screen; the whole screen then is the best it can get.
    if (FitsScreen(kDesignSize))
        show();
    else
        showMaximized();
}

// The help handler is cleared only while it still belongs to this window. Network, series and
// exercise are deleted explicitly, in that order, before QMainWindow's destructor deletes the
// other children.
TForm1::~TForm1()
{
    if (helpWindow == this) {
        helpWindow = nullptr;
        TBitBtn2::SetHelpHandler({});
    }
    // The run refers to the state, which goes before the window's children do; the
    // network exercise and the series refer to the run.
    delete m_network;
    m_network = nullptr;
    delete m_series;
    m_series = nullptr;
    delete m_exercise;
    m_exercise = nullptr;
}

Messages& TForm1::messages()
{
    return *m_messages;
}

Shell& TForm1::shell()
{
    return *m_activeShell;
}

void TForm1::buildExerciseCommands()
{
    m_exercise = new WidgetExerciseHost(*this);
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Ü&bung"));
    menu->setObjectName(QStringLiteral("UebungMenu"));
    // Added, then moved in front of the Hilfe menu, so Hilfe stays last.
    menuBar()->insertMenu(findChild<QMenu*>(QStringLiteral("HilfeMenu"))->menuAction(), menu);
    QAction* start = menu->addAction(QStringLiteral("Individual-&Übung"));
    start->setObjectName(QStringLiteral("UebungStart1"));
    connect(start, &QAction::triggered, this, &TForm1::UebungStart1Click);
    QAction* options = menu->addAction(QStringLiteral("Übungs&einstellungen..."));
    options->setObjectName(QStringLiteral("UebOpt1"));
    connect(options, &QAction::triggered, this, &TForm1::UebOpt1Click);
    // UpdateModeDisplay enables this entry only while an exercise or the sliding puzzle runs.
    m_abortAction = menu->addAction(QStringLiteral("Übung &abbrechen"));
    m_abortAction->setObjectName(QStringLiteral("Lernkarte1"));
    connect(m_abortAction, &QAction::triggered, this, &TForm1::Lernkarte1Click);

    QMenu* optionsMenu = menuBar()->addMenu(QStringLiteral("&Optionen"));
    optionsMenu->setObjectName(QStringLiteral("OptionenMenu"));
    menuBar()->insertMenu(findChild<QMenu*>(QStringLiteral("HilfeMenu"))->menuAction(),
                          optionsMenu);
    // The exercise host fills both the Übung and the Optionen menu before the puzzle and network
    // entries follow.
    BuildExerciseMenus(*this, *m_exercise, *menu, *optionsMenu);
    menu->addSeparator();
    m_puzzle = new SlidingPuzzle(*this, *m_exercise);
    m_puzzle->AddMenuEntry(*menu);
    m_network = new NetworkController(*this, *m_exercise);
    m_network->AddMenuEntries(*menu, *optionsMenu);

    const struct {
        const char* name;
        const char* text;
        void (TForm1::*slot)();
    } buttons[] = {{"UebungenBtn", "Individual- Übung", &TForm1::UebungStart1Click},
                   {"LernKartBtn", "Lernansicht", &TForm1::Lernkarte1Click},
                   {"NetzUebTeilnehmenBtn", "Netz-Übung teilnehmen",
                    &TForm1::NetzUebTeilnehmenBtnMouseDown}};
    // Each mode panel goes in front of the layout's last item, the stretch added by
    // buildQueryFieldCommands, which therefore has to run first.
    for (const auto& b : buttons) {
        THoverPanel* panel = ToolBarPanel(new THoverPanel(m_toolBar), QString::fromLatin1(b.name),
                                          QString::fromUtf8(b.text), QString(), kModePanelHeight);
        panel->SetWordWrap(true);
        connect(panel, &THoverPanel::clicked, this, b.slot);
        // Before the stretch that closes the tool bar.
        m_toolsLayout->insertWidget(m_toolsLayout->count() - 1, panel);
    }
}

void TForm1::UebungStart1Click()
{
    // When the puzzle refuses, no individual exercise starts.
    if (m_puzzle->RefuseExercise())
        return;
    m_exercise->StartIndividual();
    // The mode the run left the window in decides which mode button looks pressed.
    UpdateModeDisplay();
}

void TForm1::NetzUebTeilnehmenBtnMouseDown()
{
    m_network->Netzwerkuebung1Click();
    UpdateModeDisplay();
}

void TForm1::Lernkarte1Click()
{
    // One command ends whichever run is active: the puzzle when it runs, otherwise the exercise.
    if (m_puzzle->running())
        m_puzzle->Abort();
    else
        m_exercise->Abort();
    UpdateModeDisplay();
}

void TForm1::UebOpt1Click()
{
    if (m_puzzle->RefuseExercise())
        return;
    m_exercise->ShowOptionsAndStart();
}

bool TForm1::ExercisePointClick(QPointF fractions)
{
    // True when the click at these page fractions had any effect in the exercise.
    return m_clicks->ExerciseClick(m_state->document(), m_state->view(), fractions) !=
           ClickEffect::Nothing;
}

void TForm1::setShell(Shell* shell)
{
    // Null restores the desktop shell.
    m_activeShell->target = shell ? shell : &m_shell;
}

void TForm1::setMessages(Messages* messages)
{
    // Null restores the window's message boxes.
    m_messages->target = messages ? messages : &m_boxes;
}

QAction* TForm1::action(const QString& objectName) const
{
    // Looked up by object name across the whole window; null when there is none.
    return findChild<QAction*>(objectName);
}

void TForm1::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys,
                      void (TForm1::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        // An empty key sequence leaves the action without a shortcut.
        if (!keys.isEmpty())
            a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("DateiMenu"));
    QAction* oeffnen = add(datei, "Oeffnen1", QStringLiteral("Ö&ffnen..."),
                           QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Oeffnen1Click);
    add(datei, "Speichern1", QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
        &TForm1::Speichern1Click);
    add(datei, "SpeichernUnter1", QStringLiteral("Speichern &unter..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::SpeichernUnter1Click);
    QAction* schliessen = add(datei, "Schliessen1", QStringLiteral("Sch&ließen"),
                              QKeySequence(Qt::CTRL | Qt::Key_F4), &TForm1::Schliessen1Click);
    datei->addSeparator();
    add(datei, "Druckereinrichtung1", QStringLiteral("D&ruckereinrichtung..."), {},
        &TForm1::Druckereinrichtung1Click);
    datei->addSeparator();
    add(datei, "Beenden1", QStringLiteral("&Beenden"), {}, &TForm1::Beenden1Click);
    // UpdateModeDisplay enables these only in the learning view.
    m_learningViewOnly = {oeffnen, schliessen};

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("AnsichtMenu"));
    add(ansicht, "Vollbild1", QStringLiteral("&Vollbild"), QKeySequence(Qt::CTRL | Qt::Key_L),
        &TForm1::Vollbild1Click);
    add(ansicht, "Fenster1", QStringLiteral("&Fenster"), QKeySequence(Qt::CTRL | Qt::Key_F),
        &TForm1::Fenster1Click);
    add(ansicht, "Minimieren1", QStringLiteral("&Minimieren"), QKeySequence(Qt::CTRL | Qt::Key_N),
        &TForm1::Minimieren1Click);
    ansicht->addSeparator();
    // layoutToolBar rewrites this entry's text for the bar's state.
    m_collapseAction =
        add(ansicht, "WerkzeugleisteKlappen1", QStringLiteral("Werkzeugleiste zu&klappen"),
            QKeySequence(Qt::ALT | Qt::Key_W), &TForm1::WerkzeugleisteKlappenClick);
    // The group makes Links and Rechts exclusive; layoutToolBar checks the one that matches the
    // bar's side.
    m_sideGroup = new QActionGroup(this);
    QAction* links = ansicht->addAction(QStringLiteral("&Links"));
    QAction* rechts = ansicht->addAction(QStringLiteral("&Rechts"));
    links->setObjectName(QStringLiteral("WerkzeugLinks1"));
    rechts->setObjectName(QStringLiteral("WerkzeugRechts1"));
    for (QAction* a : {links, rechts}) {
        a->setCheckable(true);
        m_sideGroup->addAction(a);
    }
    connect(links, &QAction::triggered, this, [this] { WerkzeugSeiteClick(true); });
    connect(rechts, &QAction::triggered, this, [this] { WerkzeugSeiteClick(false); });

    // Adds zoom, scroll and tool entries to Ansicht and creates the Ebenen menu after it.
    buildViewMenus();

    // Added last; later menus are inserted in front of it.
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("HilfeMenu"));
    add(hilfe, "Inhalt1", QStringLiteral("&Inhalt"), QKeySequence(Qt::Key_F1),
        &TForm1::Inhalt1Click);

    // Window-wide: puts a window that got lost off screen back in reach.
    auto* home = new QAction(this);
    home->setObjectName(QStringLiteral("FensterZuruecksetzen"));
    home->setShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_G));
    // Being added to the window, the action works with no menu entry while the window is active.
    home->setShortcutContext(Qt::WindowShortcut);
    connect(home, &QAction::triggered, this, [this] {
        // Leaves a maximized, minimized or full-screen state first, then puts the window at the
        // top-left at its designed size and lets FitToScreen adjust it.
        showNormal();
        move(0, 0);
        resize(kDesignSize);
        FitToScreen(this);
    });
    addAction(home);

    // "Spezial": in no menu, reached by F12 alone.
    auto* spezial = new QAction(QStringLiteral("Spezial"), this);
    spezial->setObjectName(QStringLiteral("Spezial1"));
    spezial->setShortcut(QKeySequence(Qt::Key_F12));
    spezial->setShortcutContext(Qt::WindowShortcut);
    connect(spezial, &QAction::triggered, this, &TForm1::Spezial1Click);
    addAction(spezial);
}

void TForm1::Spezial1Click()
{
    ProtectWithBatchPassword(*m_state);
}

void TForm1::buildPanels()
{
    // The central row holds the view area, the collapse button and the tool bar; layoutToolBar
    // later puts them in order for the chosen side.
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_viewArea = new QWidget(central);
    auto* column = new QVBoxLayout(m_viewArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_titlePanel = new QWidget(m_viewArea);
    m_titlePanel->setObjectName(QStringLiteral("TitelPan"));
    auto* titleRow = new QHBoxLayout(m_titlePanel);
    titleRow->setContentsMargins(8, 4, 8, 4);
    m_titleLabel = new QLabel(m_titlePanel);
    m_titleLabel->setObjectName(QStringLiteral("TitelLab"));
    // The title comes from the document file: never read as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPointSize(titleFont.pointSize() + 3);
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setCursor(Qt::PointingHandCursor);
    // eventFilter turns a click on the title into a switch of titleVisible.
    m_titleLabel->installEventFilter(this);
    titleRow->addWidget(m_titleLabel, 1);
    // Stepping through the topic list without opening the menu.
    const struct {
        const char* name;
        const char16_t* arrow;
        const char* hint;
        bool next;
    } steps[] = {{"VorherigesDokBtn", u"\u25C0", "vorheriges Dokument öffnen", false},
                 {"NaechstesDokBtn", u"\u25B6", "nächstes Dokument öffnen", true}};
    for (const auto& step : steps) {
        THoverPanel* b = ToolBarPanel(new THoverPanel(m_titlePanel), QString::fromLatin1(step.name),
                                      QStringView(step.arrow).toString(),
                                      QString::fromUtf8(step.hint), kArrowPanelSize);
        b->setFixedWidth(kArrowPanelSize);
        // Flat on the title like the title itself, lighting up under the mouse.
        b->SetBevelOuter(THoverPanel::Bevel::None);
        // The panel's normal colour is the title panel's background, so it looks flat until
        // hovered.
        b->SetNormColor(m_titlePanel->palette().color(QPalette::Window));
        const bool next = step.next;
        connect(b, &THoverPanel::clicked, this, [this, next] {
            // Stepping works only in the learning view; in any other mode the arrows do nothing.
            if (m_state->viewMode() != ViewMode::Lernansicht)
                return;
            if (next)
                m_state->navigator().NextDocument();
            else
                m_state->navigator().PreviousDocument();
        });
        titleRow->addWidget(b);
    }
    column->addWidget(m_titlePanel);

    m_exerciseStatusPanel = new QWidget(m_viewArea);
    m_exerciseStatusPanel->setObjectName(QStringLiteral("UebStatusPan"));
    m_exerciseStatusPanel->hide();
    column->addWidget(m_exerciseStatusPanel);

    m_learningView =
        new LearningView(m_state->document(), m_state->view(), m_state->composer(), m_viewArea);
    connect(m_learningView, &LearningView::pageClicked, this, &TForm1::pageClicked);
    auto* page = m_learningView;
    page->setObjectName(QStringLiteral("Seite"));
    column->addWidget(page, 1);
    // The page holds the keyboard focus, so keys have a home in the window: after a menu
    // opened by its Alt key the focus goes back there, not to the menu bar, where typed
    // letters would open menus.
    page->setFocusPolicy(Qt::StrongFocus);
    page->setFocus(Qt::OtherFocusReason);

    // The start panel lies over the whole page as its overlay; UpdateModeDisplay shows it only
    // while no document is present or begun.
    m_startPanel = new QLabel(textsOnScreen(texts::kStartPanelText), page);
    m_startPanel->setObjectName(QStringLiteral("StartPan"));
    static_cast<QLabel*>(m_startPanel)->setAlignment(Qt::AlignCenter);
    QPalette pal = m_startPanel->palette();
    pal.setColor(QPalette::WindowText, QColor(0x6F, 0x6F, 0x6A));
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xF8));
    m_startPanel->setPalette(pal);
    m_startPanel->setAutoFillBackground(true);
    QFont startFont = m_startPanel->font();
    startFont.setPointSize(startFont.pointSize() + 2);
    m_startPanel->setFont(startFont);
    page->setOverlay(m_startPanel);

    m_toolBar = new QWidget(central);
    m_toolBar->setObjectName(QStringLiteral("WerkzeugPan"));
    m_toolBar->setAutoFillBackground(true);
    // The tool layout sits on the widget that ScrollingToolBarContents returns, not on the bar
    // itself.
    auto* tools = new QVBoxLayout(ScrollingToolBarContents(m_toolBar));
    tools->setContentsMargins(4, 4, 4, 4);
    // A child of the central widget, not of the bar, so it stays visible when the bar is
    // collapsed.
    m_collapseButton = new THoverPanel(central);
    m_collapseButton->setObjectName(QStringLiteral("KlappBtn"));
    m_collapseButton->setFixedWidth(16);
    m_collapseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(m_collapseButton, &THoverPanel::clicked, this, &TForm1::WerkzeugleisteKlappenClick);
    // m_toolsLayout is set only after the zoom, scroll, tool and layer rows; the exercise and
    // query-field builders add to it later.
    buildToolBarContents(tools);
    m_toolsLayout = tools;

    row->addWidget(m_viewArea, 1);
    row->addWidget(m_collapseButton);
    row->addWidget(m_toolBar);
    setCentralWidget(central);
}

TInfoPasswortForm& TForm1::passwordForm()
{
    // Created on first use and kept for the window's life.
    if (!m_passwordForm) {
        m_passwordForm = new TInfoPasswortForm(this);
        ApplyDialogLook(m_passwordForm);
    }
    return *m_passwordForm;
}

void TForm1::layoutToolBar()
{
    auto* row = static_cast<QHBoxLayout*>(centralWidget()->layout());
    const bool left = toolBarLeft();
    // All three are taken out and put back in the order for the chosen side; only the view area
    // stretches.
    row->removeWidget(m_viewArea);
    row->removeWidget(m_collapseButton);
    row->removeWidget(m_toolBar);
    if (left) {
        row->addWidget(m_toolBar);
        row->addWidget(m_collapseButton);
        row->addWidget(m_viewArea, 1);
    } else {
        row->addWidget(m_viewArea, 1);
        row->addWidget(m_collapseButton);
        row->addWidget(m_toolBar);
    }
    // Collapsed, the bar is both zero wide and hidden.
    m_toolBar->setFixedWidth(m_toolBarCollapsed ? 0 : kToolBarWidth);
    m_toolBar->setVisible(!m_toolBarCollapsed);
    // The arrow points the way the bar will move.
    const bool pointsRight = left ? m_toolBarCollapsed : !m_toolBarCollapsed;
    // With the bar on the left and open, the arrow points left, "<"; collapsed on the left, it
    // points right, ">"; on the right side it is the other way round.
    m_collapseButton->SetCaption(pointsRight ? QStringLiteral(">") : QStringLiteral("<"));
    m_collapseButton->setToolTip(m_toolBarCollapsed ? QStringLiteral("Werkzeugleiste aufklappen")
                                                    : QStringLiteral("Werkzeugleiste zuklappen"));
    m_collapseAction->setText(m_toolBarCollapsed ? QStringLiteral("Werkzeugleiste auf&klappen")
                                                 : QStringLiteral("Werkzeugleiste zu&klappen"));
    // The side entries follow toolBarLeft(), whatever changed it.
    action(QStringLiteral("WerkzeugLinks1"))->setChecked(left);
    action(QStringLiteral("WerkzeugRechts1"))->setChecked(!left);
}

void TForm1::Activate(const QStringList& arguments)
{
    // Only the first call does anything; later calls return at once.
    if (m_activated)
        return;
    m_activated = true;
    m_state->ReadAllSettings();
    m_utilities->SettingsRead();
    // The screen's logical DPI is rounded, so 96.0 is stored as 96.
    if (const QScreen* screen = this->screen())
        m_state->settings().LogPixels = qRound(screen->logicalDotsPerInch());
    // Shown once with the settings just read and again after the command line, which may open a
    // document or change the mode.
    UpdateModeDisplay();
    layoutToolBar();
    // Only the first argument counts; with none, value(0) gives an empty string.
    m_state->ApplyCommandLine(arguments.value(0), QDir::currentPath());
    ShowTitle();
    UpdateModeDisplay();
    // Releasing the hold composes the page once, for the document the command line left open.
    m_learningView->HoldRedraws(false);
    // Start-up does not wait for the update service.
    m_exchange->StartUpdateCheck();
    // A series package named on the command line runs once the window is up.
    if (!m_state->startPackage().isEmpty())
        m_series->RunPackage(m_state->startPackage());
}

void TForm1::UpdateModeDisplay()
{
    const ViewMode mode = m_state->viewMode();
    const bool learning = mode == ViewMode::Lernansicht;
    m_titlePanel->setVisible(learning);
    // The status panel shows only in an exercise and only when the UebStatusInfo setting is on.
    m_exerciseStatusPanel->setVisible(mode == ViewMode::Uebung &&
                                      m_state->settings().UebStatusInfo);
    for (QAction* a : std::as_const(m_learningViewOnly))
        a->setEnabled(learning);
    // The puzzle's status panel is found by name and left alone when it does not exist.
    if (auto* puzzleStatus = findChild<QWidget*>(QStringLiteral("SPuzzleStatusPan")))
        puzzleStatus->setVisible(mode == ViewMode::Schiebepuzzle &&
                                 m_state->settings().UebStatusInfo);
    if (m_abortAction)
        m_abortAction->setEnabled(mode == ViewMode::Uebung || mode == ViewMode::Schiebepuzzle);
    // The mode buttons look pressed for their mode; the way back reads what it does.
    const bool running = mode == ViewMode::Uebung || mode == ViewMode::Schiebepuzzle;
    if (auto* back = findChild<THoverPanel*>(QStringLiteral("LernKartBtn"))) {
        const QString caption =
            running ? QStringLiteral("Übung abbrechen") : QStringLiteral("Lernansicht");
        back->SetCaption(caption);
        back->setToolTip(caption);
        back->SetChecked(learning);
    }
    if (auto* exercise = findChild<THoverPanel*>(QStringLiteral("UebungenBtn")))
        exercise->SetChecked(mode == ViewMode::Uebung);
    // A begun document has no content yet but is no longer the empty start.
    m_startPanel->setVisible(!m_state->document().IsPresent() && !m_state->documentBegun());
    // The authoring menu learns each mode change, when there is one.
    if (m_authoring)
        m_authoring->ViewModeChanged(learning);
}

void TForm1::EnterLearningView()
{
    m_state->setViewMode(ViewMode::Lernansicht);
    // Leaving a run clears exerciseRuns, which switches drawing and object arrows back on.
    m_state->view().exerciseRuns = false;
    m_exerciseStatusPanel->hide();
    layoutToolBar();
    UpdateModeDisplay();
    Redraw();
}

void TForm1::Redraw()
{
    // Checked because state callbacks can ask for a redraw before buildPanels made the view.
    if (m_learningView)
        m_learningView->Redraw();
}

void TForm1::buildViewMenus()
{
    QMenu* ansicht = findChild<QMenu*>(QStringLiteral("AnsichtMenu"));
    ansicht->addSeparator();
    const struct {
        const char* name;
        const char* text;
        int step;
    } zooms[] = {{"Zoom100", "&100 %", 0}, {"Zoom150", "1&50 %", 2}, {"Zoom200", "&200 % ", 4}};
    // Zoom steps 0, 2 and 4 stand for 100, 150 and 200 %, as the menu texts say.
    for (const auto& z : zooms) {
        QAction* a = ansicht->addAction(QString::fromUtf8(z.text));
        a->setObjectName(QString::fromLatin1(z.name));
        const int step = z.step;
        connect(a, &QAction::triggered, this, [this, step] { SetZoomStep(step); });
    }
    // Ctrl with the numeric pad's plus and minus: two steps in or out.
    auto* zoomIn = new QAction(this);
    zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    zoomIn->setShortcut(
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)));
    // Two steps in, stopping at 4: step 3 becomes min(4, 5) = 4; zooming out stops at 0 the same
    // way.
    connect(zoomIn, &QAction::triggered, this,
            [this] { SetZoomStep(std::min(4, m_state->view().zoomStep + 2)); });
    auto* zoomOut = new QAction(this);
    zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    zoomOut->setShortcut(
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)));
    connect(zoomOut, &QAction::triggered, this,
            [this] { SetZoomStep(std::max(0, m_state->view().zoomStep - 2)); });
    addAction(zoomIn);
    addAction(zoomOut);

    ansicht->addSeparator();
    const struct {
        const char* name;
        const char* text;
        double dx, dy;
    } scrolls[] = {{"NachLinks", "nach &links", -0.1, 0},
                   {"NachRechts", "nach &rechts", 0.1, 0},
                   {"NachOben", "nach &oben", 0, -0.1},
                   {"NachUnten", "nach &unten", 0, 0.1}};
    // Each entry scrolls by a tenth of a part, passed to ScrollView as dx or dy.
    for (const auto& sc : scrolls) {
        QAction* a = ansicht->addAction(QString::fromUtf8(sc.text));
        a->setObjectName(QString::fromLatin1(sc.name));
        const double dx = sc.dx, dy = sc.dy;
        connect(a, &QAction::triggered, this, [this, dx, dy] { ScrollView(dx, dy); });
    }

    ansicht->addSeparator();
    const struct {
        const char* name;
        const char* text;
        int tool;
    } tools[] = {{"Zeiger1", "&Zeiger zum Auf-/Abdecken", kWerkzeugZeiger},
                 {"Hand1", "Hand zum &Verschieben", kWerkzeugHand}};
    for (const auto& t : tools) {
        QAction* a = ansicht->addAction(QString::fromUtf8(t.text));
        a->setObjectName(QString::fromLatin1(t.name));
        a->setCheckable(true);
        const int tool = t.tool;
        connect(a, &QAction::triggered, this, [this, tool] { SetTool(tool); });
        // The order, Zeiger then Hand, matches the tools array in syncViewControls.
        m_toolActions.append(a);
    }

    QMenu* ebenen = menuBar()->addMenu(QStringLiteral("&Ebenen"));
    ebenen->setObjectName(QStringLiteral("EbenenMenu"));
    const char* const layerNames[] = {"&Basisbild", "&Texte und Bilder", "Info&punkte", "&Layout"};
    // Index i is the layer in view.layers, in m_layerActions and in m_layerBoxes alike.
    for (int i = 0; i < 4; ++i) {
        QAction* a = ebenen->addAction(QString::fromUtf8(layerNames[i]));
        a->setObjectName(QStringLiteral("Ebene%1").arg(i));
        a->setCheckable(true);
        a->setChecked(true);
        // Connected to toggled, which fires on setChecked too; syncViewControls blocks signals for
        // that reason.
        connect(a, &QAction::toggled, this, [this, i](bool on) { SetLayer(i, on); });
        m_layerActions[i] = a;
    }
}

void TForm1::buildToolBarContents(QVBoxLayout* tools)
{
    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(2);
    const struct {
        const char* text;
        int step;
    } zooms[] = {{"100%", 0}, {"150%", 2}, {"200%", 4}};
    for (const auto& z : zooms) {
        const QString caption = QString::fromLatin1(z.text);
        // The object name drops the "%" from the caption: "100%" gives "ZoomBtn100".
        THoverPanel* b =
            ToolBarPanel(new THoverPanel(m_toolBar), QStringLiteral("ZoomBtn") + caption.chopped(1),
                         caption, QString(), kSmallPanelHeight);
        b->setMinimumWidth(30);
        const int step = z.step;
        connect(b, &THoverPanel::clicked, this, [this, step] { SetZoomStep(step); });
        zoomRow->addWidget(b);
    }
    tools->addLayout(zoomRow);

    auto* scrollGrid = new QGridLayout;
    scrollGrid->setSpacing(2);
    const struct {
        const char16_t* text;
        const char* hint;
        int row, col;
        double dx, dy;
    } scrolls[] = {{u"\u25B2", "nach oben", 0, 1, 0, -0.1},
                   {u"\u25C0", "nach links", 1, 0, -0.1, 0},
                   {u"\u25B6", "nach rechts", 1, 2, 0.1, 0},
                   {u"\u25BC", "nach unten", 2, 1, 0, 0.1}};
    for (const auto& sc : scrolls) {
        // The scroll panels are RepeatingPanel, not plain THoverPanel.
        THoverPanel* b =
            ToolBarPanel(new RepeatingPanel(m_toolBar), QString(), QStringView(sc.text).toString(),
                         QString::fromUtf8(sc.hint), kSmallPanelHeight);
        const double dx = sc.dx, dy = sc.dy;
        connect(b, &THoverPanel::clicked, this, [this, dx, dy] { ScrollView(dx, dy); });
        // The grid forms a cross: up at row 0 column 1, left and right in row 1, down in row 2
        // column 1.
        scrollGrid->addWidget(b, sc.row, sc.col);
    }
    tools->addLayout(scrollGrid);

    auto* toolRow = new QHBoxLayout;
    const struct {
        const char16_t* text;
        const char* hint;
        int tool;
    } toolButtons[] = {
        {u"Zeiger", "Zeiger zum Auf- und Abdecken von Abfragefeldern", kWerkzeugZeiger},
        {u"Hand", "Bildausschnitt verschieben", kWerkzeugHand}};
    for (const auto& t : toolButtons) {
        THoverPanel* b =
            ToolBarPanel(new THoverPanel(m_toolBar), QString(), QStringView(t.text).toString(),
                         QString::fromUtf8(t.hint), kSmallPanelHeight);
        const int tool = t.tool;
        connect(b, &THoverPanel::clicked, this, [this, tool] { SetTool(tool); });
        toolRow->addWidget(b);
        // Appended in the same order as m_toolActions, Zeiger then Hand.
        m_toolButtons.append(b);
    }
    tools->addLayout(toolRow);

    // "&&" shows as a single "&" in a check box text.
    const char* const layerTexts[] = {" Basisbild ", " Texte && Bilder ", " Infopunkte ",
                                      " Layout  "};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(layerTexts[i]), m_toolBar);
        box->setObjectName(QStringLiteral("EbeneBox%1").arg(i));
        box->setChecked(true);
        // No focus, so keyboard focus stays on the page.
        box->setFocusPolicy(Qt::NoFocus);
        // As wide as the bar, whatever the font makes of the text.
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { SetLayer(i, on); });
        tools->addWidget(box);
        m_layerBoxes[i] = box;
    }
}

void TForm1::syncViewControls()
{
    const ViewState& view = m_state->view();
    for (int i = 0; i < 4; ++i) {
        // Blocking both sides keeps setChecked from calling SetLayer back and redrawing during a
        // sync.
        const QSignalBlocker blockBox(m_layerBoxes[i]);
        const QSignalBlocker blockAction(m_layerActions[i]);
        m_layerBoxes[i]->setChecked(view.layers[i]);
        m_layerActions[i]->setChecked(view.layers[i]);
    }
    const int tools[] = {kWerkzeugZeiger, kWerkzeugHand};
    for (int i = 0; i < 2; ++i) {
        // Any tool other than Zeiger and Hand leaves both of these unchecked.
        m_toolActions[i]->setChecked(view.tool == tools[i]);
        m_toolButtons[i]->SetChecked(view.tool == tools[i]);
    }
}

void TForm1::SetZoomStep(int step)
{
    // Out-of-range steps are clamped: 7 becomes 4, -1 becomes 0.
    m_state->view().zoomStep = std::clamp(step, 0, 4);
    // Only the learning view follows the zoom at once.
    if (m_state->viewMode() == ViewMode::Lernansicht)
        Redraw();
}

void TForm1::ScrollView(double dxPart, double dyPart)
{
    // Scrolling only repaints; the view is not composed again.
    m_state->composer().ScrollBy(dxPart, dyPart);
    if (m_learningView)
        m_learningView->update();
}

void TForm1::SetTool(int tool)
{
    // Only the cursor and the tool's marks change: composing the page again would wipe
    // the board's drawings.
    m_state->SelectTool(tool);
    syncViewControls();
    if (m_learningView)
        m_learningView->ToolChanged();
    emit toolChanged(tool);
}

void TForm1::SetLayer(int ebene, bool on)
{
    // Layers change what is composed, so a full redraw follows.
    m_state->view().layers[ebene] = on;
    syncViewControls();
    Redraw();
}

void TForm1::ShowTitle()
{
    const TitleLineTexts line = m_state->titleLine();
    // "[*]" in a file name would be taken for the window's changed-marker; doubled, it
    // shows as it is.
    setWindowTitle(QString(line.caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    m_titleLabel->setText(line.label);
    m_titleLabel->setToolTip(line.hint);
    // The topic menu marks the current document when it exists.
    if (m_topicMenu)
        m_topicMenu->MarkCurrent();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release, and the event is used up.
    if (watched == m_titleLabel && event->type() == QEvent::MouseButtonRelease) {
        m_state->titleVisible = !m_state->titleVisible;
        ShowTitle();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QString TForm1::askSavePath()
{
    QFileDialog dialog(this, texts::kDialogSpeichernUnter, m_state->SaveDialogFolder(),
                       texts::kDokumentFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("lwd"));
    // Cancelled, or nothing chosen, returns an empty string, which callers treat as no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TForm1::Oeffnen1Click()
{
    // Opening works only in the learning view and only after the open document may be left.
    if (m_state->viewMode() != ViewMode::Lernansicht || !m_state->ConfirmLeaveDocument())
        return;
    QFileDialog dialog(this, texts::kDialogOeffnen, m_state->OpenDialogFolder(),
                       texts::kDokumentFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A name typed without a suffix gets ".lwd" added.
    dialog.setDefaultSuffix(QStringLiteral("lwd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_state->OpenDocument(dialog.selectedFiles().constFirst());
}

void TForm1::Speichern1Click()
{
    m_state->Save();
    // The title shows the state after saving.
    ShowTitle();
}

void TForm1::SpeichernUnter1Click()
{
    const QString path = askSavePath();
    if (!path.isEmpty())
        m_state->SaveAs(path);
    // The title is refreshed even when the dialog was cancelled.
    ShowTitle();
}

void TForm1::Schliessen1Click()
{
    if (m_state->viewMode() != ViewMode::Lernansicht || !m_state->ConfirmLeaveDocument())
        return;
    m_state->CloseDocument();
}

void TForm1::Beenden1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // MainState decides; an ignored close leaves the window open.
    if (m_state->RequestClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::Inhalt1Click()
{
    // Built as an address, not pasted together: a "#" or "?" in the program folder
    // ("C#-Kurs") would otherwise cut the path.
    const QString target =
        QUrl::fromLocalFile(m_state->folders().Hilfe + QStringLiteral("index.html")).toString();
    // When the shell cannot open the page, an error names the target.
    if (!m_activeShell->open(target))
        m_messages->error(texts::BrowserFehlt(target));
}

QPrinter& TForm1::printer()
{
    // One printer for the whole run, so that its set-up carries over to every print.
    return ProgramPrinter();
}

void TForm1::Druckereinrichtung1Click()
{
    // Edits the one program printer, so the set-up applies to later prints.
    QPageSetupDialog dialog(&printer(), this);
    dialog.exec();
}

void TForm1::Vollbild1Click()
{
    // Changing the window flags hides the window, so showMaximized shows it again.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    showMaximized();
    // The bar is laid out again after the frame changed.
    layoutToolBar();
}

void TForm1::Fenster1Click()
{
    // The frame comes back and the window is maximized again.
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    showMaximized();
    layoutToolBar();
}

void TForm1::Minimieren1Click()
{
    showMinimized();
}

void TForm1::WerkzeugleisteKlappenClick()
{
    // Each click flips the bar between open and collapsed.
    m_toolBarCollapsed = !m_toolBarCollapsed;
    layoutToolBar();
}

void TForm1::WerkzeugSeiteClick(bool links)
{
    // Stored as 1 for left and 0 for right, then the bar is laid out on that side.
    m_state->settings().WerkzeugPos = links ? 1 : 0;
    layoutToolBar();
}

void TForm1::buildQueryFieldCommands()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Abfrage&felder"));
    menu->setObjectName(QStringLiteral("AbfragefelderMenu"));
    // The Abfragefelder menu goes in front of Ebenen.
    menuBar()->insertMenu(findChild<QMenu*>(QStringLiteral("EbenenMenu"))->menuAction(), menu);
    // Takes any callable as its slot, so lambdas with captured values work too.
    auto add = [&](const char* name, const QString& text, const QKeySequence& keys, auto slot) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty())
            a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("AlleAbdecken1", texts::kAlleAbdecken, QKeySequence(Qt::CTRL | Qt::Key_Down),
        [this] { AlleAbdeckenClick(); });
    add("AlleAufdecken1", texts::kAlleAufdecken, QKeySequence(Qt::CTRL | Qt::Key_Up),
        [this] { AlleAufdeckenClick(); });
    menu->addSeparator();
    auto* group = new QActionGroup(this);
    const struct {
        const char* name;
        const QString* text;
        int modus;
    } modes[] = {{"NummerGeordnet1", &texts::kNummerGeordnet, kNummerGeordnet},
                 {"NummerZufaellig1", &texts::kNummerZufaellig, kNummerZufaellig},
                 {"NummerFragezeichen1", &texts::kNummerFragezeichen, kNummerFragezeichen}};
    for (int i = 0; i < 3; ++i) {
        const int modus = modes[i].modus;
        // The modes go into an exclusive group, so only one is checked at a time.
        QAction* a =
            add(modes[i].name, *modes[i].text, {}, [this, modus] { NummerModusClick(modus); });
        a->setCheckable(true);
        group->addAction(a);
        // m_numberingActions use the same order as the modes array in syncNumberingControls.
        m_numberingActions[i] = a;
    }
    menu->addSeparator();
    add("AbdeckblattEin1", texts::kAbdeckblattEin, {}, [this] { AbdeckblattEinClick(); });
    add("AbdeckblattAus1", texts::kAbdeckblattAus, {}, [this] { AbdeckblattAusClick(); });

    // The same commands on the tool bar.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    auto button = [&](const char* name, const QString& caption, const QString& hint, auto slot) {
        THoverPanel* b = ToolBarPanel(new THoverPanel(m_toolBar), QString::fromLatin1(name),
                                      caption, hint, kCommandPanelHeight);
        connect(b, &THoverPanel::clicked, this, slot);
        return b;
    };
    // The grid has six columns: rows 0, 1 and 3 span all six, and row 2 holds three buttons two
    // columns wide.
    grid->addWidget(button("AlleAufdeckenBtn", texts::kAlleAufdeckenKnopf,
                           texts::kAlleAufdeckenHinweis, [this] { AlleAufdeckenClick(); }),
                    0, 0, 1, 6);
    grid->addWidget(button("AlleAbdeckenBtn", QStringLiteral("Abdecken"),
                           texts::kAlleAbdeckenHinweis, [this] { AlleAbdeckenClick(); }),
                    1, 0, 1, 6);
    const struct {
        const char* name;
        QString caption;
        const QString* hint;
        int modus;
    } modeButtons[] = {
        {"NummerModeSort", QStringLiteral("1,2"), &texts::kNummerGeordnetHinweis, kNummerGeordnet},
        {"NummerModeZufall", QStringLiteral("2,1"), &texts::kNummerZufaelligHinweis,
         kNummerZufaellig},
        {"NummerModeFragez", texts::kNummerFragezeichenKnopf, &texts::kNummerFragezeichenHinweis,
         kNummerFragezeichen}};
    for (int i = 0; i < 3; ++i) {
        const int modus = modeButtons[i].modus;
        THoverPanel* b = button(modeButtons[i].name, modeButtons[i].caption, *modeButtons[i].hint,
                                [this, modus] { NummerModusClick(modus); });
        // Button i starts at column 2 * i: the third mode button takes columns 4 and 5.
        grid->addWidget(b, 2, 2 * i, 1, 2);
        m_numberingButtons[i] = b;
    }
    grid->addWidget(button("AbdeckerBtn", QStringLiteral("Abdeckblatt"), texts::kAbdeckerHinweis,
                           [this] { AbdeckerBtnClick(); }),
                    3, 0, 1, 6);
    // The stretch closes the tool bar; the exercise panels are later inserted in front of it.
    m_toolsLayout->addLayout(grid);
    m_toolsLayout->addStretch(1);

    // The cover sheet is a child of the learning view, which buildPanels must already have made.
    m_coverSheet = new CoverSheetWidget(m_learningView);
    syncNumberingControls();
}

void TForm1::syncNumberingControls()
{
    const int modes[] = {kNummerGeordnet, kNummerZufaellig, kNummerFragezeichen};
    for (int i = 0; i < 3; ++i) {
        // Exactly the current mode is checked, in the menu and on the tool bar alike.
        const bool current = m_state->numbering().modus() == modes[i];
        m_numberingActions[i]->setChecked(current);
        m_numberingButtons[i]->SetChecked(current);
    }
}

void TForm1::pageClicked(QPointF fractions)
{
    // Outside the learning view page clicks do nothing here; exercise clicks go through
    // ExercisePointClick.
    if (m_state->viewMode() != ViewMode::Lernansicht)
        return;
    m_clicks->Click(m_state->document(), m_state->view(), fractions);
}

void TForm1::AlleAbdeckenClick()
{
    // Covering changes the document's fields, so the page is composed again.
    CoverAll(m_state->document());
    Redraw();
}

void TForm1::AlleAufdeckenClick()
{
    UncoverAll(m_state->document());
    Redraw();
}

void TForm1::NummerModusClick(int modus)
{
    // Renumbers the document, then the controls and the page follow the new mode.
    m_state->numbering().Renumber(m_state->document(), modus);
    syncNumberingControls();
    Redraw();
}

void TForm1::AbdeckblattEinClick()
{
    // The view's image rectangle is in the learning view's coordinates, the frame the cover sheet
    // works in.
    m_coverSheet->ShowOver(m_learningView->imageRect());
}

void TForm1::AbdeckblattAusClick()
{
    m_coverSheet->HideSheet();
}

void TForm1::ShowInfoPoint(const ObjDataTyp& point)
{
    if (!m_infoBox) {
        m_infoBox = new TInfoboxForm(this);
        // Created on first use; the printer is set only then.
        m_infoBox->setPrinter(&printer());
    }
    // The info box always gets the forwarding messages object, so swapped targets reach it as
    // well.
    m_infoBox->setMessages(m_messages.get());
    m_infoBox->ShowInfoText(point.Text, m_state->document().Schriftart, this);
}

void TForm1::TestPoint(const ObjDataTyp& point)
{
    m_clicks->OpenPoint(point);
}

void TForm1::AbdeckerBtnClick()
{
    // The tool-bar button toggles the sheet over the same image rectangle.
    m_coverSheet->Toggle(m_learningView->imageRect());
}

void TForm1::buildTopicMenu()
{
    m_topicMenuBar = new QMenu(QStringLiteral("&Themenauswahl"), this);
    m_topicMenuBar->setObjectName(QStringLiteral("ThemenauswahlMenu"));
    // Themenauswahl goes in front of Abfragefelder, which therefore must exist already.
    menuBar()->insertMenu(findChild<QMenu*>(QStringLiteral("AbfragefelderMenu"))->menuAction(),
                          m_topicMenuBar);
    // The topic menu is enabled only in the learning view, like Öffnen and Schließen.
    m_learningViewOnly.append(m_topicMenuBar->menuAction());
    TopicNavigator& nav = m_state->navigator();
    m_topicMenu = new TopicMenu(m_topicMenuBar, nav.list(), this);
    // Each topic command goes straight to the navigator, captured by reference.
    connect(m_topicMenu, &TopicMenu::topicChosen, this, [&nav](int i) { nav.OpenTopic(i); });
    connect(m_topicMenu, &TopicMenu::startPageRequested, this, [&nav] { nav.StartPage(); });
    connect(m_topicMenu, &TopicMenu::previouslyShownRequested, this,
            [&nav] { nav.PreviouslyShownDocument(); });
    connect(m_topicMenu, &TopicMenu::previousDocumentRequested, this,
            [&nav] { nav.PreviousDocument(); });
    connect(m_topicMenu, &TopicMenu::nextDocumentRequested, this, [&nav] { nav.NextDocument(); });
    connect(m_topicMenu, &TopicMenu::rereadRequested, this, [&nav] { nav.Reread(); });
    connect(m_topicMenu, &TopicMenu::chooseFolderRequested, this, &TForm1::OrdnerWaehlenClick);
    connect(m_topicMenu, &TopicMenu::printListRequested, this,
            [this, &nav] { ShowTopicListWindow(this, TopicListText(nav.list()), messages()); });
    // Printing the list comes with the table printer.
    for (QAction* a : m_topicMenuBar->actions()) {
        // The entry is found by its exact text, mnemonic included, and hidden rather than removed.
        if (a->text() == QStringLiteral("Themenliste &drucken..."))
            a->setVisible(false);
    }

    QMenu* hilfe = findChild<QMenu*>(QStringLiteral("HilfeMenu"));
    // Info comes after Inhalt in the Hilfe menu.
    QAction* info = hilfe->addAction(QStringLiteral("Inf&o..."));
    info->setObjectName(QStringLiteral("Info1"));
    connect(info, &QAction::triggered, this, &TForm1::InfoClick);
}

void TForm1::OrdnerWaehlenClick()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Aktuellen Ordner wählen"), m_state->currentFolder());
    // Cancelling the dialog gives an empty folder, and nothing changes.
    if (!folder.isEmpty())
        m_state->navigator().ChooseFolder(folder);
}

void TForm1::VorschaubilderClick()
{
    const auto choice = AskThumbnails(this);
    // Cancelled: no thumbnails are made.
    if (!choice)
        return;
    // Documents of a folder are read into a scratch Document, never into the open one.
    DocumentHost scratch(RunDocumentLayout);
    ThumbnailGenerator generator(*m_messages, *m_progress, scratch);
    generator.height = choice->height;
    // The generator composes at the learning view's current size with the view's current state.
    generator.viewArea = m_learningView->size();
    generator.view = m_state->view();
    generator.listCount = m_state->navigator().list().count();
    const QString path = m_state->document().Header.Dateiname;
    generator.Run(choice->scope, TopicFolder(path, m_state->currentFolder()),
                  m_state->composer().viewImage(), path, m_state->view().objectEditorOpen);
    // The topic list is built again after the run.
    m_state->navigator().Build();
}

void TForm1::InfoClick()
{
    TInfoBox about(m_state->ApplicationTitle(), this);
    // Modal; returns when the box is closed.
    about.exec();
}

} // namespace lw
