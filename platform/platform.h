// What differs between the systems vorn runs on, behind one small
// interface. Each function has one implementation per system family:
// platform_posix.cpp (Linux, macOS), platform_win.cpp (Windows), and the
// holders of a port in holders_linux.cpp (a /proc scan) or holders_other.cpp.
// The rest of the code carries no system #ifdefs.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

class QFile;
class QFileDevice;
class QObject;

// Another process that has a serial device open.
struct PortHolder {
    qint64 pid = 0;
    QString name;  // the process's command name
};

namespace Platform {

// Calls onStop in context's thread (through its event loop) when the user
// asks the program to stop: Ctrl-C or SIGTERM, Ctrl-C, Ctrl-Break or a
// closed console window on Windows. One handler at a time. False when it
// cannot be set up.
bool InstallStopHandler(std::function<void()> onStop, QObject *context);
// Restores the system's default: a second Ctrl-C ends the process.
void RemoveStopHandler();

// A reader that closes a pipe early, or a file-size limit, makes a write
// fail (to be reported) instead of ending the process.
void IgnoreBrokenPipe();
bool IsTerminal(std::FILE *stream);
// A GUI program started from a console (vorn.exe --help on Windows, which
// gets no console of its own) writes its standard output and error there,
// unless they already go to a file or pipe. A no-op elsewhere.
void UseParentConsole();
// Ends a console program whose work is done and whose output is written:
// standard streams are flushed, then the process ends with status. On
// Windows it ends without the DLLs' detach stage: a pool thread of the
// system that the exit kills inside the C++ runtime can leave that stage
// waiting for ever (seen under wine: libstdc++'s detach in a winpthread
// condition wait). Elsewhere a no-op: the caller returns status as usual.
void EndProcess(int status);
// Text to the console is UTF-8 where the console has a code page of its own
// (Windows); elsewhere it already is.
void UseUtf8Console();
// Whether the terminal behind stream acts on VT (ANSI) sequences such as
// "\033[K". A Windows console that can turn them on gets them turned on.
bool TerminalHasVt(std::FILE *stream);
// Writes to stream go out byte for byte (on = true) or with the system's
// text-mode line ends (Windows: LF becomes CR LF). Returns the mode it had.
// The caller flushes the stream before changing it.
bool SetBinaryMode(std::FILE *stream, bool on);

// Whether PortHolders can see other processes' devices here. Where it
// cannot, an empty list means "unknown", not "free".
bool CanSeePortHolders();
// Who holds each of the device nodes; nodes nobody holds are left out.
QHash<QString, QList<PortHolder>> PortHolders(const QStringList &nodes);

// Whether this user may read and write a device, where the system decides
// that by owner group and mode.
struct DeviceAccess {
    bool known = false;  // false: the system has no such notion (or no such device)
    bool allowed = true;
    QString group;        // the device's group
    QString mode;         // "0660"
    bool member = false;  // the user is in that group
};
DeviceAccess CheckDeviceAccess(const QString &node);

// The login name of the user running the program, from the system's user
// database (loginname_*.cpp), so root and service accounts without $USER
// have one too; "unknown" only when the system knows none.
QString LoginName();

// Makes a file being written readable and writable by its owner only (it
// may carry passwords). False with the reason in error.
bool RestrictToOwner(QFileDevice &file, QString *error);

// The platform's numbered serial port: COM<n>, or ttyS<n-1> (counted from
// 1 as on Windows).
QString NumberedPortName(int number);
// Ports to offer when the system lists none.
QStringList FallbackPortNames();
// Where the setting-file dialogs start.
QString DefaultSettingFolder();

// Opens path for reading into file, refusing what is no regular file (a
// folder, device or socket: reading those would block or never end). A FIFO
// or pipe is taken without blocking on a missing writer; isPipe tells so.
// False with the reason in error.
bool OpenFileForReading(const QString &path, QFile &file, bool *isPipe, QString *error);
// Forces what was written to file onto the disk. True where the system
// offers no such call.
bool SyncToDisk(QFileDevice &file);
// Whether this user may create files in folder, as the system decides
// (read-only mounts and access lists included).
bool FolderWritable(const QString &folder);

// Ends every exchange on a connected socket at once (socket_*.cpp): a call
// blocked reading or writing it returns with an error. The socket stays
// open for its owner to close. Safe from another thread.
void ShutdownSocket(qintptr socket);

// Whether the system gives pseudo-terminals (the simulated tracker's line).
bool HasPseudoTerminals();

// Whether a process of this number runs on this machine (one that exists
// but belongs to another user counts as running).
bool ProcessRunning(qint64 pid);

// The folder of vorn's own files (record store, backups): the application
// data folder (QStandardPaths::AppDataLocation) of vorn, shared by vorn and
// vornctl. Same on every system (datafolder.cpp).
QString DataFolder();
// A file or folder in it; where DataFolder() has none of that name but the
// generic data folder's vorn/ has, that one (kept from earlier versions).
QString DataFile(const QString &name);

}  // namespace Platform
