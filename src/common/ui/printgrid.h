#pragma once

class QPrinter;

namespace lw {

struct TextTable;

// Prints the whole table as one job on printer, which the caller has set up (usually
// through the print dialog): columns stretched to the paper's width in their screen
// proportions, as many pages as the rows need. Errors are the printing system's to
// report.
void PrintGrid(QPrinter& printer, const TextTable& table);

} // namespace lw
