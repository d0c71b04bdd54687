// vornctl station and vornctl records: they take options of their own, so
// they parse their own command line.
#pragma once

#include <QString>
#include <QStringList>

// "station" or "records" when that is the command of args (options may
// stand before it), else empty.
QString StationCommandOf(const QStringList &args);
// Runs station or records. Returns the exit status.
int StationMain(const QStringList &args);
// Overwrites a password in a --db address among argv with '*' in place, so
// the process list no longer shows it.
void WipeDatabasePasswords(int argc, char **argv);
