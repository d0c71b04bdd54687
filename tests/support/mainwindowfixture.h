// The real main window (offscreen) with its port open on a far end, on the
// in-memory line or, for the tests whose subject needs a line that really
// waits, a real pseudo-terminal: a scripted peer that echoes every line (or
// stays silent), or the simulated tracker for the batch buttons.
// Header-only: only the test_gui_* binaries link the widgets.
#pragma once

#ifdef VORN_GUI_TESTS

#include "exportpreset.h"
#include "msgbox.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "simline.h"
#include "trackersim.h"
#include "vorndlg.h"

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

// The main window on a peer that echoes every line (or stays silent), port
// open.
template <TestLine Line> class WindowOnPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Open());
        peer.Serve([this](const std::string &line) { return silent ? std::string() : line + "\r"; });
        dlg = std::make_unique<CvornDlg>(QStringList{QString::fromStdString(peer.PortName())});
        dlg->show();
        qobject_cast<QPushButton *>(dlg->Control(1011))->click();
        ASSERT_EQ(theProtocol.IsPortOpen(), 1);
        theProtocol.SetReadTimeout(150);
    }
    void TearDown() override
    {
        dlg.reset();
        theProtocol.ClosePort();
        theProtocol.SetReadTimeout(CSerialPort::kDefaultReadTimeoutMs);
    }

    ScriptedPeer peer{Line};
    std::atomic<bool> silent{false};
    std::unique_ptr<CvornDlg> dlg;
};

// The main window on the simulated tracker (every exported family away from
// its factory value), port open, for Export Setting, Import Setting and Save:
// dialogs answered by a script, message boxes recorded.
template <TestLine Line> class GuiBatchOn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().remove(QLatin1String(kSettingFolderKey));
        ASSERT_TRUE(dir.isValid());
        SimOptions o;
        o.firmware = exportpreset::kServerModel;
        sim.SetOptions(o);
        const std::string port = line.Start(sim, Line);
        ASSERT_FALSE(port.empty());
        exportpreset::presetNonDefaults(sim);
        dlg = std::make_unique<CvornDlg>(QStringList{QString::fromStdString(port)});
        click(1011);
        ASSERT_EQ(theProtocol.IsPortOpen(), 1);
        theProtocol.SetReadTimeout(300);
    }
    void TearDown() override
    {
        dlg.reset();
        theProtocol.ClosePort();
        QSettings().remove(QLatin1String(kSettingFolderKey));
    }
    void click(int id) { qobject_cast<QAbstractButton *>(dlg->Control(id))->click(); }
    bool enabled(int id) { return dlg->Control(id)->isEnabled(); }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    TrackerSim sim;
    SimLine line;
    std::unique_ptr<CvornDlg> dlg;
    CBoxRecorder boxes{true};
};

#endif
