/*
 * Offers one simulated tracker under a port name that PortName gives after Start: the device path
 * of a pseudo-terminal or a registered in-memory name. Start picks the kind and m_inMemory records
 * it, so Stop and PortName follow the same branch.
 */
#include "demotracker.h"

#include "memoryline.h"
#include "namedlines.h"
#include "platform.h"

CDemoTracker::CDemoTracker() : m_sim(std::make_shared<TrackerSim>()) {}

CDemoTracker::~CDemoTracker() { Stop(); }

bool CDemoTracker::Start()
{
    if (m_started)
        return true;
    const bool memoryAsked = qEnvironmentVariable("VORN_DEMO_LINE") == QLatin1String("memory");
    // A pseudo-terminal that fails to start falls through to the in-memory line.
    if (!memoryAsked && Platform::HasPseudoTerminals() && m_sim->Start()) {
        m_started = true;
        return true;
    }
    // Every opening of the name gets a line of its own onto the one tracker;
    // the line keeps the tracker alive while a port still holds it.
    m_sim->StartInMemory();
    // A shared pointer captured here would make the registration itself an owner of the tracker.
    std::weak_ptr<TrackerSim> weak = m_sim;
    RegisterNamedLine(QString::fromLatin1(kDemoLineName), [weak]() -> std::unique_ptr<CSerialBackend> {
        std::shared_ptr<TrackerSim> sim = weak.lock();
        // Opening the name after the last owner has gone yields no line.
        if (!sim)
            return nullptr;
        return std::make_unique<CMemoryLine>([sim](const QByteArray &written) {
            const std::string answer = sim->Exchange(written.toStdString());
            return QByteArray(answer.data(), qsizetype(answer.size()));
        });
    });
    m_inMemory = true;
    m_started = true;
    return true;
}

void CDemoTracker::Stop()
{
    if (!m_started)
        return;
    if (m_inMemory)
        UnregisterNamedLine(QString::fromLatin1(kDemoLineName));
    else
        m_sim->Stop();
    m_started = false;
}

QString CDemoTracker::PortName() const
{
    if (m_inMemory)
        return QString::fromLatin1(kDemoLineName);
    return QString::fromStdString(m_sim->DevicePath());
}
