// The commands of vornctl. Each returns an exit status (portrun.h).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct CliContext {
    QStringList ports;  // one, or several for replay
    int baud = 9600;
    bool allowPartial = false;
    bool json = false;    // --format json
    bool dryRun = false;  // replay: print, send nothing
    QString backup;       // replay: export to this file first
    bool backupGiven = false;
    QString argument;        // FILE or LINE
    QString argument2;       // diff: the second FILE
    QString format;          // show: table, csv or json
    QString values;          // replay: a values CSV for per-tracker placeholders
    bool force = false;      // replay: send a file with problems all the same
    bool all = false;        // verify: the whole tracker, not only what the file sets
    bool quiet = false;      // -q: results only
    bool verbose = false;    // -v: each port's trace summary
    bool exclusive = false;  // refuse a port another program holds
    bool trace = false;
    // station and records
    QStringList watch;
    QString db;
    QString journal;  // empty: the default journal
    QString backupDir;
    bool noBackup = false;
    QString operatorName;
    bool once = false;
    QString maxText;  // --max as given (null: not given)
    int max = 0;      // 0: no limit
    bool newOnly = false;
    QString imei;
    QString sinceText;  // --since as given (null: not given)
    QDateTime since;    // invalid: no limit
    QString result;
};

int CmdPorts(const CliContext &ctx);
int CmdDoctor(const CliContext &ctx);
int CmdSend(const CliContext &ctx);
int CmdInfo(const CliContext &ctx);
int CmdExport(const CliContext &ctx);
int CmdReplay(const CliContext &ctx);
int CmdVerify(const CliContext &ctx);

// Reads the FILE argument ("-": standard input) whole, at most the size a
// setting file can have; false with the reason printed.
bool ReadSettingFileArgument(const QString &path, QByteArray *bytes);

// Untrusted bytes from the tracker made safe for a terminal: control
// characters and bytes above 126 are shown as \xNN.
QString Printable(const QByteArray &bytes);
