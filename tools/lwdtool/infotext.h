#pragma once

#include <QString>

namespace lw {
class Document;
}

namespace lwdtool {

// A few lines for a teacher who wants to know what a file holds: type, title, author,
// objects by kind and the pictures.
QString DocumentSummary(const lw::Document& doc);

} // namespace lwdtool
