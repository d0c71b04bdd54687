// vornctl station and vornctl records: the provisioning station on the
// command line and the listing of its records.
#pragma once

#include "commands.h"

#include <QString>

int CmdStation(const CliContext &ctx);
int CmdRecords(const CliContext &ctx);
// The checks of their own options (and the conversion of --max and
// --since); the usage error, or empty.
QString CheckStationOptions(CliContext &ctx);
QString CheckRecordsOptions(CliContext &ctx);
// Overwrites a password in a --db address among argv with '*' in place, so
// the process list no longer shows it.
void WipeDatabasePasswords(int argc, char **argv);
