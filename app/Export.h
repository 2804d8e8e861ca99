#pragma once

#include "app/CommandLine.h"

// The command-line mode: one construction drawn headless into a picture
// and/or a CSV table of the sampled curves. Returns the process exit status:
// 0 success, 1 a construction that ended with a message or fault (the output
// is still written, as the window would show it) or an unwritable output,
// 2 bad options. argv[0] names the program to Qt.
int RunExport(const TArguments& arguments, char** argv);

// The export's part of --help.
extern const char* const kExportUsage;
