#pragma once

#include <QString>

namespace lw {

struct ProgramSettings;

// Applies the central settings file of a school network on top of s: each section
// takes effect only when its switch key is present and on, and then replaces the
// values it names (a missing key keeps the current value or takes the section's own
// default). "Themenordner" in "Start" is always read. A file that does not exist or
// cannot be read changes nothing.
//
// The file is read by a small reader of our own, not by QSettings, because QSettings
// would split values at commas, take keys with regard to case and read only UTF-8: the
// file is written by hand on Windows machines, so keys and section names are compared
// without regard to case, a value is the text after the first "=" with surrounding
// blanks (and one pair of enclosing quotes) removed, the text is UTF-8 when it is
// valid UTF-8 and Windows-1252 otherwise, and lines starting with ";" or "#" are
// comments. Of a key given twice in a section the first counts.
void ReadCentralSettings(const QString& iniPath, ProgramSettings& s);

} // namespace lw
