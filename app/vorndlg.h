// The main window: port and baud selection, Open/Close, the batch buttons,
// the tab control hosting the eight pages, and the status line (1035).
// Everything is built from dialog template 102 in the constructor.
#pragma once

#include "alarm.h"
#include "geofence.h"
#include "gprspara.h"
#include "motionpara.h"
#include "phonecall.h"
#include "protocol.h"
#include "smsheader.h"
#include "syspara.h"
#include "sysinfo.h"

#include <QDialog>
#include <QIcon>
#include <QStringList>

class CTabCtrl;
class QComboBox;
class QLabel;
class QProgressBar;

// Organisation and domain of the application, so its QSettings have a home
// of their own ("vorn/" in the user's configuration folder).
inline constexpr const char kOrganisationName[] = "vorn";
inline constexpr const char kOrganisationDomain[] = "vorn.local";
void SetApplicationIdentity();

// The one protocol object of the GUI, and its one serial port: the main
// window opens and closes the port and hands the object to its pages and
// the Setting File window. Its destructor closes a port still open at
// process end. The command-line tool and the station make their own.
extern CProtocol theProtocol;

class CvornDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 102;
    static constexpr int kTabCount = 8;

    // extra_ports are listed before the system's ports (the simulator's
    // device with --demo, a test's pseudo-terminal); the first entry is
    // selected.
    explicit CvornDlg(const QStringList &extra_ports = {}, QWidget *parent = nullptr);
    ~CvornDlg() override;

    // The one main window, or nullptr.
    static CvornDlg *Instance() { return s_instance; }

    // The status line, control 1035.
    void SetStatusText(const QString &text);
    QString StatusText() const;

    // A control of the window itself (not of a page), or nullptr.
    QWidget *Control(int id) const;
    CTabCtrl *TabCtrl() const { return m_tab; }
    QComboBox *PortList() const { return m_portList; }
    QComboBox *BaudList() const { return m_baudList; }
    // Beside the status line; hidden when idle. For long batch runs.
    QProgressBar *Progress() const { return m_progress; }
    class CStationWindow *StationWindow() const { return m_stationWindow; }

    // The page behind a tab index (0..7), or nullptr.
    CPage *PageAt(int tab) const;
    CGPRSPara &GprsPage() { return m_gprs; }
    CSysPara &SysPage() { return m_sys; }
    CAlarm &AlarmPage() { return m_alarm; }
    CSysInfo &SysInfoPage() { return m_sysinfo; }
    MotionPara &MotionPage() { return m_motion; }
    PhoneCall &PhonePage() { return m_phone; }
    SMSHeader &HeaderPage() { return m_header; }
    GeoFence &FencePage() { return m_fence; }

    // Baud list index to rate: 9600, 14400, 19200, 38400, 57600, and
    // 115200 for any other index.
    static int BaudRateForIndex(int index);
    // Where the setting-file dialogs start: c:\comdata on Windows, the
    // user's home elsewhere. The working directory is never changed.
    static QString SettingFileFolder();
    // The system's ports, or the fallback list when it finds none: stable
    // names (/dev/serial/by-id/...) where there are some, else the device.
    static QStringList SystemPorts();
    // Lists the ports afresh (done each time the list drops down); the
    // text in the box stays.
    void RefreshPorts();
    // Puts a port name in the box (listed or not) and selects a rate of the
    // baud list; false for a rate the list does not have.
    void SelectPort(const QString &port);
    // Lists device (one of the extra ports) as "<device> (simulated tracker)".
    void MarkSimulatedPort(const QString &device);
    bool SelectBaud(int rate);
    // What the port box shows while it is not being edited: its text, or
    // for one too long for the box the end of the device name, the start
    // cut off ("..."). The tooltip holds the whole text.
    QString PortBoxShownText() const;
    // What Open opens: the listed port chosen, or the text as typed.
    QString PortToOpen() const;

    // Full path chosen with Import Setting; empty until then.
    QString SettingFilePath() const { return m_settingFile; }

public slots:
    void OnOpenClose();  // 1011
    void OnTabChanged(int index);
    void Wr2File();              // 1013 Export Setting
    void OnImportSetting();      // 1014 Import Setting
    void PrintFile();            // 1015 Save (replay the setting file)
    void OnSettingFileWindow();  // opens the Setting File window
    void OnStation();            // opens the Station window

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;

private:
    // Template size, shrunk to the screen; the minimum size.
    void FitToScreen();
    // Closes the Setting File and Station windows through their own close
    // questions; false when one of them stays open.
    bool CloseOtherWindows();
    // Enter in the port box: selects the typed port, opens it when closed.
    void TakeTypedPort();
    void SwitchPageButtons(int flag);
    void EnableBatchButtons(bool export_import, bool save);

    static inline CvornDlg *s_instance = nullptr;

    // Member order as the window's parts are built and destroyed: the pages
    // live exactly as long as the window.
    QIcon m_icon;
    QWidget *m_canvas = nullptr;  // holds every control, template size
    CTabCtrl *m_tab = nullptr;
    CGPRSPara m_gprs{theProtocol};
    CSysPara m_sys{theProtocol};
    CAlarm m_alarm{theProtocol};
    CSysInfo m_sysinfo{theProtocol};
    MotionPara m_motion{theProtocol};
    PhoneCall m_phone{theProtocol};
    SMSHeader m_header{theProtocol};
    GeoFence m_fence{theProtocol};
    QComboBox *m_portList = nullptr;
    QComboBox *m_baudList = nullptr;
    QStringList m_extraPorts;
    QStringList m_simulatedPorts;
    QString m_settingFile;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    class CStationWindow *m_stationWindow = nullptr;
    CPage *m_byTab[kTabCount] = {};
};
