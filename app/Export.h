#pragma once

// The command-line mode: one construction drawn headless into a PNG picture
// and/or a CSV table of the sampled curves. Returns the process exit status:
// 0 success, 1 a construction that ended with a message or fault (the output
// is still written, as the window would show it) or an unwritable output,
// 2 bad options.
int RunExport(int argc, char** argv);

// Whether the arguments ask for the command-line mode rather than the windows.
bool WantsExport(int argc, char** argv);

// Whether the arguments ask for --help or --version, which RunExport answers
// whatever else they hold.
bool AsksForHelp(int argc, char** argv);
