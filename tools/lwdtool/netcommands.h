#pragma once

#include "commandline.h"

namespace lwdtool {

// A headless initiator: offers the document, prints "port N", ends once the given
// number of participants finished (or the time is up) and prints the table as TSV.
int RunNetInitiate(const CommandLine& line);

// A headless participant: waits for the exercise, joins it and answers every position,
// wrong or right as the seed decides, reporting each answer and the end.
int RunNetJoin(const CommandLine& line);

} // namespace lwdtool
