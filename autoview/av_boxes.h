#pragma once

#include <memory>
#include <QMessageBox>
#include <QString>

namespace av {

// The program has no window of its own, so its boxes have no parent and sit in the
// middle of the screen; each has a single OK button.
std::unique_ptr<QMessageBox> CreateMessageBox(QMessageBox::Icon icon, const QString& text);

void ShowInformationBox(const QString& text);
void ShowErrorBox(const QString& text);

} // namespace av
