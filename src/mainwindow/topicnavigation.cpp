#include "topicnavigation.h"

#include "platform/messages.h"
#include "programfolders.h"

#include <QDir>

namespace lw {

TopicHost::~TopicHost() = default;

TopicNavigator::TopicNavigator(TopicHost& host, Messages& messages)
    : m_host(host)
    , m_messages(messages)
{}

void TopicNavigator::changed()
{
    m_host.topicsChanged();
}

void TopicNavigator::Build()
{
    const QString path = m_host.documentPath();
    m_list.Build(TopicFolder(path, m_host.currentFolder()), path);
    changed();
}

bool TopicNavigator::OpenTopic(int index)
{
    if (index < 0 || index >= m_list.count() || !m_host.confirmLeaveDocument())
        return false;
    const QString path = m_list.entry(index).Pfad;
    m_host.openDocument(path);
    // Whatever the reader did, the mark follows the Document: a refused file leaves
    // no entry current.
    m_list.setCurrent(m_list.indexOf(m_host.documentPath()));
    changed();
    return m_list.current() == index;
}

void TopicNavigator::stepTo(int index)
{
    if (index != m_list.current())
        OpenTopic(index);
    m_list.ShowCurrentPage();
    changed();
}

void TopicNavigator::NextDocument()
{
    stepTo(m_list.NextIndex());
}

void TopicNavigator::PreviousDocument()
{
    stepTo(m_list.PreviousIndex());
}

void TopicNavigator::StartPage()
{
    if (!m_host.confirmLeaveDocument())
        return;
    const QString start = m_host.startPage();
    if (!start.isEmpty()) {
        m_host.openDocument(start);
    } else {
        m_host.setCurrentFolder(m_host.startFolder());
        m_host.closeDocument();
    }
    Build();
}

void TopicNavigator::PreviouslyShownDocument()
{
    if (m_previous.isEmpty())
        return;
    // Going back replaces the Document like any other command, so unsaved changes and a
    // running exercise are asked about first rather than lost.
    if (!m_host.confirmLeaveDocument())
        return;
    // A copy: reading replaces the remembered path with the one being left.
    const QString path = m_previous;
    m_host.openDocument(path);
    Build();
}

void TopicNavigator::Reread()
{
    Build();
    m_messages.information(TopicsReadMessage(m_list.count()));
}

void TopicNavigator::ChooseFolder(const QString& folder)
{
    m_host.setCurrentFolder(WithTrailingSeparator(QDir::fromNativeSeparators(folder)));
    m_host.closeDocument();
    Build();
    m_messages.information(TopicsReadMessage(m_list.count()));
}

void TopicNavigator::rememberPreviousDocument(const QString& path)
{
    m_previous = path;
}

} // namespace lw
