#pragma once

// The main window the authoring tests work in: a fresh installation, activated and
// shown, with the test's messages in place.
#include "../mainwindow/mainstatefixture.h"
#include "editors/ui/authoringmenu.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/ui/tform1.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"

#include <memory>
#include <QAction>
#include <QtTest>

namespace lwtest {

// The window goes first, before the recorder it talks to.
struct AuthoringWindow {
    Installation inst;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages messages;
    std::unique_ptr<lw::TForm1> form;

    AuthoringWindow()
        : form(std::make_unique<lw::TForm1>(store, secrets, inst.folders()))
    {
        form->setMessages(&messages);
        form->Activate({});
        form->show();
    }
    ~AuthoringWindow() { form.reset(); }
    AuthoringWindow(const AuthoringWindow&) = delete;
    AuthoringWindow& operator=(const AuthoringWindow&) = delete;

    lw::MainState& state() { return form->state(); }
    lw::Document& doc() { return form->state().document(); }
    lw::AuthoringCommands& authoring() { return *form->authoring(); }
    // Runs the window's command of this name; fails the test when there is none.
    void trigger(const QString& name)
    {
        QAction* a = form->action(name);
        QVERIFY2(a, qPrintable(name));
        a->trigger();
    }
};

} // namespace lwtest
