// vornctl station and vornctl records: they take options of their own, so
// they parse their own command line.
#pragma once

// argv[1] is "station" or "records". Returns the exit status.
int StationMain(int argc, char **argv);
