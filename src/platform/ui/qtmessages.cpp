#include "qtmessages.h"

#include <QApplication>
#include <QMessageBox>

namespace lw {

namespace {

// Messages carry file names, document titles and names typed by pupils: shown as plain
// text, so that nothing in them is taken for markup (an "<img src=...>" in a title would
// make the box read that file).
QMessageBox::StandardButton showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QtMessages::QtMessages(QWidget* parent)
    : m_parent(parent)
    , m_title(QApplication::applicationName())
{}

void QtMessages::error(const QString& text)
{
    showBox(m_parent, QMessageBox::Critical, m_title, text, QMessageBox::Ok);
}

void QtMessages::warning(const QString& text)
{
    showBox(m_parent, QMessageBox::Warning, m_title, text, QMessageBox::Ok);
}

void QtMessages::information(const QString& text)
{
    showBox(m_parent, QMessageBox::Information, m_title, text, QMessageBox::Ok);
}

Messages::Answer QtMessages::ask(const QString& text, Buttons buttons)
{
    const auto choice = buttons == Buttons::YesNoCancel
                            ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                            : QMessageBox::Yes | QMessageBox::No;
    switch (showBox(m_parent, QMessageBox::Question, m_title, text, choice)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
}

} // namespace lw
