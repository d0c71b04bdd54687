// Port names as Windows users type and read them; the same rules hold on
// every system, only the spelling of COM ports depends on the platform.
#include <gtest/gtest.h>

#include "platform.h"
#include "portinfo.h"

#include <algorithm>

TEST(PortNames, ComSpellingsNameOnePort)
{
    const struct {
        const char *typed;
        const char *com;
        // clang-format off
    } cases[] = {
        {"COM12", "COM12"},   {"com12", "COM12"}, {"\\\\.\\COM12", "COM12"}, {"\\\\.\\com3", "COM3"},
        {"Com1", "COM1"},     {"COM012", "COM12"}, {"COM0", ""},            {"COM", ""},
        {"COM-1", ""},        {"COM 1", ""},      {"COM1x", ""},            {"COM1234", ""},
        {"/dev/ttyS0", ""},   {"ttyUSB0", ""},    {"\\\\.\\", ""},         {"", ""},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(ComPortName(QString::fromLatin1(c.typed)), QString::fromLatin1(c.com)) << c.typed;
}

TEST(PortNames, CanonicalNameFollowsThePlatform)
{
    // Asks the platform how it spells port 1 instead of testing for an operating system, so both
    // outcomes below follow the code under test.
    const bool comPorts = Platform::NumberedPortName(1) == QLatin1String("COM1");
    EXPECT_EQ(CanonicalPortName(QStringLiteral("com12")), comPorts ? QStringLiteral("COM12") : QStringLiteral("com12"));
    EXPECT_EQ(CanonicalPortName(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    // Keys are for comparing ports: where COM ports exist, two spellings of port 77 share one key.
    // Elsewhere the text is an ordinary name and is its own key.
    EXPECT_EQ(PortKey(QStringLiteral("\\\\.\\COM77")),
              comPorts ? PortKey(QStringLiteral("com77")) : QStringLiteral("\\\\.\\COM77"));
}

TEST(PortNames, NaturalOrder)
{
    QStringList names = {QStringLiteral("COM10"),        QStringLiteral("COM2"),
                         QStringLiteral("COM1"),         QStringLiteral("/dev/ttyUSB10"),
                         QStringLiteral("/dev/ttyUSB9"), QStringLiteral("/dev/ttyACM0"),
                         QStringLiteral("COM02"),        QStringLiteral("COM100")};
    // std::sort does not keep the order of equal items. The result is fixed only because no two
    // names tie: COM02 and COM2 have the same number, and the one with the leading zero comes
    // first. Digits count by value, so COM2 precedes COM10.
    std::sort(names.begin(), names.end(), NaturalLess);
    const QStringList expected = {QStringLiteral("/dev/ttyACM0"),  QStringLiteral("/dev/ttyUSB9"),
                                  QStringLiteral("/dev/ttyUSB10"), QStringLiteral("COM1"),
                                  QStringLiteral("COM02"),         QStringLiteral("COM2"),
                                  QStringLiteral("COM10"),         QStringLiteral("COM100")};
    EXPECT_EQ(names, expected);
    // A strict weak order: nothing is less than itself.
    for (const QString &n : expected)
        EXPECT_FALSE(NaturalLess(n, n)) << n.toStdString();
}

TEST(PortNames, LabelShowsWhatTheDeviceIs)
{
    // Without a stable name the label is the device followed by its description; with no
    // description the dash goes as well.
    PortEntry com;
    com.device = QStringLiteral("COM3");
    com.description = QStringLiteral("USB-SERIAL CH340");
    EXPECT_EQ(com.Label(), QStringLiteral("COM3 \u2014 USB-SERIAL CH340"));
    com.description.clear();
    EXPECT_EQ(com.Label(), QStringLiteral("COM3"));
    PortEntry usb;
    usb.device = QStringLiteral("/dev/ttyUSB0");
    usb.description = QStringLiteral("USB2.0-Serial");
    // A stable name takes over the label and points to the device. The description is then left
    // out, although it is set here.
    usb.stableName = QStringLiteral("/dev/serial/by-id/usb-1a86_USB2.0-Serial-if00-port0");
    EXPECT_EQ(usb.Label(), usb.stableName + QStringLiteral(" -> /dev/ttyUSB0"));
}
