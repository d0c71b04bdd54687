// vornctl-testline: vornctl itself, its own main() unchanged, in a process
// that first opens the port names a test gives as in-memory lines onto
// that test's simulated trackers (linerelay.h). What the test sees is what
// a user of vornctl sees: its exit status, standard output and error, the
// files it writes; only the line to the tracker is the in-memory one.
#define main VornctlMain
#include "../../cli/main.cpp"
#undef main

#include "linerelay.h"

#include <cstdio>

int main(int argc, char **argv)
{
    linerelay::Client lines;
    if (!lines.Register()) {
        std::fputs("vornctl-testline: no lines to open (run by the tests only)\n", stderr);
        return 125;
    }
    return VornctlMain(argc, argv);
}
