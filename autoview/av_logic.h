#pragma once

#include <functional>
#include <QString>
#include <QStringList>

namespace av {

// Everything the opener needs from the outside world, so the whole run can be
// driven without a desktop, a browser or real message boxes.
struct Ports {
    // Hands the target to the desktop shell; false when the shell could not open it.
    std::function<bool(const QString& target)> shellOpen;
    std::function<void(const QString& text)> showInformation;
    std::function<void(const QString& text)> showError;
    std::function<bool(const QString& path)> fileExists;
};

// The program's own words.
QString AboutText();
QString OpenFailedText(const QString& target);

// The page to open: the first argument as given, else "index.html" or "info.html"
// from the working folder; empty when there is nothing to open.
QString ChooseTarget(const QStringList& arguments, const QString& workingFolder,
                     const std::function<bool(const QString& path)>& fileExists);

// One run of the opener: `arguments` are the command-line arguments after the
// program name. Shows at most one message box.
void OpenStartPage(const QStringList& arguments, const QString& workingFolder, const Ports& ports);

} // namespace av
