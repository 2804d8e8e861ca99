#pragma once

#include "app/CommandLine.h"
#include "app/LabCommand.h"

// The seminar's outputs of the command line: the observed orders of
// convergence beside the lab's files, and exercise sheets on their own.

// --orders: method,family,order,from_n,to_n for the methods of the command
// that have an order and the families of its table. A fit without an order
// is said on standard error; false where the file could not be written or
// the table's nodes failed.
bool WriteOrders(const TLabCommand& command, const TLabSession& session);

// The exercise sheets' part of --help.
extern const char* const kExerciseUsage;

// interpolace --exercises N [--seed S] [--separate-solutions] FILE: writes
// the sheet, without any window or display, in the program's language.
// Returns the exit status: 0 written, 1 a message or a file that could not
// be written, 2 bad options.
int RunExercises(const TArguments& arguments);
