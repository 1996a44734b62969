#pragma once

// The real main window on a throw-away installation, driven with the mouse as a user
// does: tool-bar buttons and menu commands by their names, real drags over the picture.

#include "common/ui/thoverpanel.h"
#include "mainstatefixture.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace lwtest {

struct MouseMainWindow {
    Installation inst;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages messages;
    std::unique_ptr<lw::TForm1> form;

    bool open()
    {
        form = std::make_unique<lw::TForm1>(store, secrets, inst.folders());
        form->setMessages(&messages);
        form->Activate({});
        form->resize(1200, 800);
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    lw::LearningView* view() { return form->learningView(); }
    const QImage& picture() { return form->state().composer().viewImage(); }
    // A point of the view image, in the view widget's pixels.
    QPoint at(int x, int y) { return view()->imageRect().topLeft() + QPoint(x, y); }
    void trigger(const QString& name)
    {
        QAction* a = form->findChild<QAction*>(name);
        QVERIFY2(a, qPrintable(name));
        a->trigger();
    }
    void click(const QString& button, Qt::MouseButton which = Qt::LeftButton)
    {
        auto* b = form->findChild<lw::THoverPanel*>(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, which);
    }
    // A real drag over the picture: press, moves in steps, release.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(view(), button, {}, at(from.x(), from.y()));
        for (int i = 1; i <= 8; ++i) {
            const QPoint p = from + (to - from) * i / 8;
            QMouseEvent move(QEvent::MouseMove, QPointF(at(p.x(), p.y())),
                             QPointF(view()->mapToGlobal(at(p.x(), p.y()))), Qt::NoButton, button,
                             Qt::NoModifier);
            QApplication::sendEvent(view(), &move);
        }
        QTest::mouseRelease(view(), button, {}, at(to.x(), to.y()));
    }
};

} // namespace lwtest
