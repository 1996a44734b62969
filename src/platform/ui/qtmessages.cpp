#include "qtmessages.h"

#include <QApplication>
#include <QMessageBox>

namespace lw {

QtMessages::QtMessages(QWidget* parent)
    : m_parent(parent)
    , m_title(QApplication::applicationName())
{}

void QtMessages::error(const QString& text)
{
    QMessageBox::critical(m_parent, m_title, text);
}

void QtMessages::warning(const QString& text)
{
    QMessageBox::warning(m_parent, m_title, text);
}

void QtMessages::information(const QString& text)
{
    QMessageBox::information(m_parent, m_title, text);
}

Messages::Answer QtMessages::ask(const QString& text, Buttons buttons)
{
    const auto choice = buttons == Buttons::YesNoCancel
                            ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                            : QMessageBox::Yes | QMessageBox::No;
    switch (QMessageBox::question(m_parent, m_title, text, choice)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
}

} // namespace lw
