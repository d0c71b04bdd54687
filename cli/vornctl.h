// vornctl's command line, apart from the process around it.
#pragma once

#include <QStringList>

// Parses arguments (the program name first), checks them and runs the
// command; returns the exit status. With parseOnly it stops after the
// checks, before anything touches a port or a file (the argument fuzzer).
int RunVornctl(const QStringList &arguments, bool parseOnly);
