/*
 * Builds parentless, application-modal message boxes titled with the program name, with OK as the
 * only and default button; the two show functions open one with exec, which blocks until it is
 * closed.
 */
#include "av_boxes.h"

namespace av {

std::unique_ptr<QMessageBox> CreateMessageBox(QMessageBox::Icon icon, const QString& text)
{
    auto box =
        std::make_unique<QMessageBox>(icon, QStringLiteral("autoview"), text, QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void ShowInformationBox(const QString& text)
{
    CreateMessageBox(QMessageBox::Information, text)->exec();
}

void ShowErrorBox(const QString& text)
{
    CreateMessageBox(QMessageBox::Critical, text)->exec();
}

} // namespace av
