#include "platform.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <mutex>
#include <windows.h>

namespace {

// The console calls its control handler on a thread of its own; the stop
// request is handed to the event loop from there.
std::mutex g_mutex;
std::function<void()> g_onStop;
QPointer<QObject> g_context;

BOOL WINAPI onConsoleControl(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT: {
        std::lock_guard lock(g_mutex);
        if (!g_context || !g_onStop)
            return FALSE;
        QMetaObject::invokeMethod(g_context.data(), g_onStop, Qt::QueuedConnection);
        return TRUE;
    }
    default: return FALSE;
    }
}

}  // namespace

namespace Platform {

bool InstallStopHandler(std::function<void()> onStop, QObject *context)
{
    RemoveStopHandler();
    {
        std::lock_guard lock(g_mutex);
        g_onStop = std::move(onStop);
        g_context = context;
    }
    return SetConsoleCtrlHandler(onConsoleControl, TRUE) != 0;
}

void RemoveStopHandler()
{
    SetConsoleCtrlHandler(onConsoleControl, FALSE);
    std::lock_guard lock(g_mutex);
    g_onStop = nullptr;
    g_context = nullptr;
}

void EndProcess(int status)
{
    std::fflush(nullptr);
    ::TerminateProcess(::GetCurrentProcess(), UINT(status));
}

void IgnoreBrokenPipe()
{
    // A closed pipe already makes the write fail here.
}

bool IsTerminal(std::FILE *stream) { return stream && _isatty(_fileno(stream)) != 0; }

void UseParentConsole()
{
    const auto redirected = [](DWORD which) {
        const HANDLE h = GetStdHandle(which);
        return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
    };
    const bool out = redirected(STD_OUTPUT_HANDLE), err = redirected(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
    UseUtf8Console();
}

void UseUtf8Console()
{
    // Our bytes are UTF-8 whether they go to a console, a pipe or a file;
    // the console then shows them as such (not in the ANSI code page).
    SetConsoleOutputCP(CP_UTF8);
}

bool TerminalHasVt(std::FILE *stream)
{
    if (!IsTerminal(stream))
        return false;
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return false;
    if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING)
        return true;
    // Windows 10 and later can; older consoles refuse the mode.
    return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 && GetConsoleMode(handle, &mode)
           && (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

bool SetBinaryMode(std::FILE *stream, bool on)
{
    const int previous = _setmode(_fileno(stream), on ? _O_BINARY : _O_TEXT);
    return previous == -1 || (previous & _O_BINARY) != 0;
}

DeviceAccess CheckDeviceAccess(const QString &)
{
    // Access to a COM port is not a matter of groups and modes here.
    return {};
}

bool RestrictToOwner(QFileDevice &, QString *)
{
    // Files under the user's profile inherit its owner-only access list;
    // there are no mode bits to set.
    return true;
}

QString NumberedPortName(int number) { return QStringLiteral("COM%1").arg(number); }

QStringList FallbackPortNames()
{
    QStringList ports;
    for (int i = 1; i <= 50; ++i)
        ports << QStringLiteral("COM%1").arg(i);
    return ports;
}

QString DefaultSettingFolder() { return QStringLiteral("c:\\comdata"); }

bool HasPseudoTerminals() { return false; }

bool OpenFileForReading(const QString &path, QFile &file, bool *isPipe, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(info.isDir() ? QStringLiteral("it is a folder, not a file") : QStringLiteral("it is not a file"));
    if (isPipe)
        *isPipe = false;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    return true;
}

bool SyncToDisk(QFileDevice &file)
{
    if (!file.flush())
        return false;
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

bool FolderWritable(const QString &folder) { return QFileInfo(folder).isWritable(); }

}  // namespace Platform

bool Platform::ProcessRunning(qint64 pid)
{
    if (pid <= 0 || pid > qint64(MAXDWORD))
        return false;
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}
