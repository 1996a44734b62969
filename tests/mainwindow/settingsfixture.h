#pragma once

#include "mainwindow/programfolders.h"
#include "mainwindow/programsettings.h"

#include <QString>
#include <QVariantMap>

namespace lwtest {

// An installation in /opt/lernwerk whose folders are all writable.
lw::ProgramFolders fixedFolders();

// The defaults of that installation.
lw::ProgramSettings fixedDefaults();

// Everything a settings record holds, by name: the stored values as WriteSettings writes
// them (name -> typed value), plus the values kept outside the store under their own
// names ("TB-Zugangscode", "TB-Kennwort", "ProxyServer", "ProxyPort", "ProxyBenutzer",
// "ProxyPasswort", "Themenordner", "AGBAkzeptiert").
QVariantMap snapshot(const lw::ProgramSettings& s);

// One line per name whose value differs in type or value; empty when equal. Doubles
// are compared exactly.
QString differences(const QVariantMap& expected, const QVariantMap& actual);

// expected with the given names replaced.
QVariantMap overlaid(QVariantMap expected, const QVariantMap& changes);

// Every stored name of the settings with a value that differs from its default, in the
// type the record holds. The texts carry what a settings file likes to get wrong:
// commas, "=", ";", "#", quotes, "@", umlauts, backslashes, blanks at both ends, line
// breaks; the doubles have no short decimal form.
QVariantMap changedValues();

} // namespace lwtest
