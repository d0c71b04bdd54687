// The fixture of the vornctl tests whose subject is the real port: a
// simulated tracker on a pseudo-terminal beside a temporary folder, reached
// by the vornctl program itself (clirun.h's vornctl()).
#pragma once

#include "clirun.h"
#include "trackersim.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class CliPty : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sim.Start());
    }
    QString port() const { return QString::fromStdString(sim.DevicePath()); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    TrackerSim sim;
};
