#pragma once

#include <QString>

namespace lw {

class TopicList;

// The numbered list of the topics for the topic list window, as protocol markup: the
// heading "Themenliste", then "1: Titel" per entry (the file name for an entry without
// a title), every line ending in CR LF.
QString TopicListText(const TopicList& topics);

} // namespace lw
