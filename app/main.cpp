// The application: one modal main window; the process ends when it closes.
// --demo starts the tracker simulator in-process and lists its device first.
#include "protocol.h"
#include "trackersim.h"
#include "stationwindow.h"
#include "vorndlg.h"

#include <QApplication>
#include <QFileInfo>

#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Message boxes are captioned with the executable's name.
    if (argc > 0 && argv[0])
        QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());

    bool demo = false;
    bool station = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo") == 0)
            demo = true;
        if (std::strcmp(argv[i], "--station") == 0)
            station = true;
    }
    if (station) {
        CStationWindow window;
        window.show();
        return app.exec();
    }

    QStringList extra_ports;
    std::unique_ptr<TrackerSim> sim;
    if (demo) {
        sim = std::make_unique<TrackerSim>();
        if (sim->Start())
            extra_ports << QString::fromStdString(sim->DevicePath());
        else
            qWarning("vorn: the tracker simulator could not start");
    }

    // The simulator outlives the window; the port, if still open, is closed
    // by the protocol object at process end.
    int rc;
    {
        CvornDlg dlg(extra_ports);
        dlg.exec();
        rc = 0;
    }
    return rc;
}
