#pragma once

// A column of command buttons, each calling a member of the window that owns it.
#include "common/ui/dialogbuttons.h"
#include "common/ui/tbitbtn2.h"

#include <initializer_list>
#include <QAbstractButton>
#include <QBoxLayout>
#include <QString>

namespace lw {

// One button of the column: its object name, its caption and the member a click runs.
template <typename Owner> struct ButtonCommand {
    const char* name;
    QString caption;
    void (Owner::*action)();
};

// Adds a command button for each row to the column, in the rows' order.
template <typename Owner>
void AddCommandButtons(QBoxLayout* column, Owner* owner,
                       std::initializer_list<ButtonCommand<Owner>> commands)
{
    for (const ButtonCommand<Owner>& c : commands) {
        TBitBtn2* b = CommandButton(c.caption, QString::fromLatin1(c.name), owner);
        QObject::connect(b, &QAbstractButton::clicked, owner, c.action);
        column->addWidget(b);
    }
}

} // namespace lw
