#pragma once

#include "commandline.h"

namespace lw {
class Document;
}

namespace lwdtool {

// The document's sheet as the worksheet dialog would make it with the document's own
// options, written as PDF (one A4 page), PNG (the recording's pixels), EMF or WMF by
// the extension of line.out.
int RunWorksheet(lw::Document& doc, const CommandLine& line);

} // namespace lwdtool
