#pragma once

#include "commandline.h"

namespace lwdtool {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // the file could not be read or written
constexpr int kExitUsage = 2;

int RunCommand(const CommandLine& line);

} // namespace lwdtool
