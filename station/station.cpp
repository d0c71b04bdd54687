#include "station.h"

#include "plan.h"
#include "platform.h"
#include "portwatcher.h"
#include "textfiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

CStation::CStation(QObject *parent) : QObject(parent)
{
    m_store.SetNoticeSink(
        [this](const QString &text) { emit notice(QStringLiteral("the record database says: ") + text); });
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &CStation::reconnect);
    m_finishTimer.setSingleShot(true);
    connect(&m_finishTimer, &QTimer::timeout, this, &CStation::finishReserved);
}

CStation::~CStation()
{
    for (auto &[canonical, running] : m_cycles)
        running.interrupt->store(true);
    // Cycles still running are recorded as they ended: a record is never
    // lost because the window or the process closes.
    for (auto &[canonical, running] : m_cycles) {
        running.thread->wait();
        delete running.thread;
        if (running.result)
            record(*running.result, running.reservedId ? *running.reservedId : 0);
    }
    // Left as they are, unfinished rows are delivered as their provisional
    // record once this process has ended.
    finishReserved();
}

QString CStation::DefaultBackupDir() { return Platform::DataFile(QStringLiteral("backups")); }

int CStation::ExitStatus() const
{
    if (m_storeFailed)
        return 2;
    return m_failed > 0 ? 1 : 0;
}

bool CStation::Start(const StationOptions &options, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (m_running)
        return fail(QStringLiteral("the station is already running"));
    m_options = options;
    if (m_options.backupDir.isEmpty())
        m_options.backupDir = DefaultBackupDir();
    // Records name the backup wherever they are read later.
    m_options.backupDir = QFileInfo(m_options.backupDir).absoluteFilePath();
    if (m_options.operatorName.isEmpty())
        m_options.operatorName = Platform::LoginName();

    m_plan = StationPlan();
    m_plan.name = QFileInfo(options.planPath).fileName();
    // A FIFO without a writer must not block here, a device never ends.
    QString readWhy;
    if (!ReadRegularFile(options.planPath, &m_plan.bytes, &readWhy))
        return fail(QStringLiteral("cannot read the plan %1: %2").arg(options.planPath, readWhy));
    m_plan.sha256 = QString::fromLatin1(QCryptographicHash::hash(m_plan.bytes, QCryptographicHash::Sha256).toHex());
    if (m_plan.bytes.trimmed().isEmpty())
        return fail(QStringLiteral("the plan %1 holds no line").arg(options.planPath));
    if (!options.valuesPath.isEmpty()) {
        auto values = std::make_shared<CValuesTable>();
        QString why;
        if (!values->Load(options.valuesPath, &why))
            return fail(QStringLiteral("cannot use the values %1: %2").arg(options.valuesPath, why));
        m_plan.values = values;
    } else {
        // Without values every tracker gets the same lines: a plan that
        // cannot be rendered would fail on every one of them.
        const RenderResult r = RenderPlan(m_plan.bytes, {});
        if (!r.problems.isEmpty())
            return fail(QStringLiteral("the plan %1 cannot be sent: %2")
                            .arg(options.planPath, r.problems.join(QStringLiteral("; "))));
    }

    // Before any tracker is written: a record that cannot be kept stops
    // the station here. Every record goes to the journal first, so a store
    // that goes down later loses nothing.
    QString why;
    if (!m_journal.Open(options.journalPath.isEmpty() ? CRecordJournal::DefaultPath() : options.journalPath, &why,
                        options.journalWaitMs))
        return fail(why);
    m_unfinished.clear();
    // Rows a station that has since died reserved for its cycles.
    if (const int released = m_journal.ReleaseAbandoned(); released > 0)
        emit notice(
            QStringLiteral("%1 record(s) of a station that ended mid-cycle taken from the journal").arg(released));
    m_store.SetCallLimit(options.storeCallLimitMs);
    if (!m_store.Open(options.db, &why))
        return fail(why);
    m_storeKey = CRecordStore::TargetKey(options.db);
    m_storeUp = true;
    m_journalOk = true;
    m_backoffMs = 0;
    m_lastReportedWaiting = -1;
    m_delivering = false;
    m_deferred.clear();
    updateCanRecord();
    m_passed = m_failed = m_started = 0;
    m_storeFailed = false;
    m_stopping = false;
    m_done.clear();
    m_startPorts.clear();
    delete m_watcher;
    const bool systemPorts = options.watchGlobs.isEmpty();
    m_watcher = new CPortWatcher(systemPorts ? CPortWatcher::DefaultGlobs() : options.watchGlobs, systemPorts, this);
    connect(m_watcher, &CPortWatcher::appeared, this, &CStation::take);
    connect(m_watcher, &CPortWatcher::disappeared, this, &CStation::onGone);
    m_running = true;
    const QMap<QString, QString> present = m_watcher->Start(options.pollMs);
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        emit portAppeared(it.value());
        if (options.newOnly)
            m_done.insert(it.key());  // taken only after it was plugged again
        else
            m_startPorts.insert(it.key());
    }
    for (auto it = present.cbegin(); it != present.cend(); ++it)
        if (!options.newOnly)
            take(it.key(), it.value());
    // Records an earlier run could not deliver go while the ports are
    // watched.
    deliver(QStringLiteral("%1 waiting record(s) from an earlier run delivered to the record store"));
    checkFinished();
    return true;
}

void CStation::take(const QString &canonical, const QString &name)
{
    if (!m_startPorts.contains(canonical))
        emit portAppeared(name);
    if (m_stopping || m_cycles.count(canonical) || m_done.contains(canonical))
        return;
    if (m_options.once && !m_startPorts.contains(canonical))
        return;
    if (m_options.max > 0 && m_started >= m_options.max)
        return;
    if (!m_canRecord.load()) {
        // Neither the store nor the journal could keep its record: the
        // tracker waits, untouched, until the store is back.
        if (!m_deferred.contains(canonical))
            emit error(QStringLiteral("record store unreachable and the journal %1 not writable - %2 not taken yet")
                           .arg(m_journal.Path(), name));
        m_deferred.insert(canonical, name);
        return;
    }
    m_deferred.remove(canonical);
    ++m_started;

    Running running;
    running.interrupt = std::make_unique<std::atomic<bool>>(false);
    const std::atomic<bool> *interrupt = running.interrupt.get();
    CycleOptions co;
    co.port = name;
    co.baud = m_options.baud;
    co.backup = m_options.backup;
    co.backupDir = m_options.backupDir;
    co.readTimeoutMs = m_options.readTimeoutMs;
    co.canRecord = &m_canRecord;
    co.journalPath = m_journal.Path();
    co.journalKey = m_storeKey;
    co.journalWaitMs = m_options.journalWaitMs;
    co.host = QSysInfo::machineHostName();
    co.operatorName = m_options.operatorName;
    running.reservedId = std::make_shared<qint64>(0);
    co.reservedId = running.reservedId.get();
    co.reserving = &m_reserving;
    const StationPlan plan = m_plan;
    auto result = std::make_shared<StationRecord>();
    running.result = result;
    running.thread = QThread::create([this, canonical, co, plan, interrupt, result]() {
        StationRecord r = RunCycle(plan, co, *interrupt, [this](const CycleEvent &e) {
            QMetaObject::invokeMethod(
                this, [this, e]() { emit cycleEvent(e); }, Qt::QueuedConnection);
        });
        *result = std::move(r);
        QMetaObject::invokeMethod(
            this, [this, canonical]() { onCycleDone(canonical); }, Qt::QueuedConnection);
    });
    running.thread->setObjectName(name);
    QThread *thread = running.thread;
    m_cycles.emplace(canonical, std::move(running));
    thread->start();
}

void CStation::onGone(const QString &canonical, const QString &name)
{
    m_done.remove(canonical);
    m_deferred.remove(canonical);
    emit portGone(name);
}

void CStation::onCycleDone(const QString &canonical)
{
    auto it = m_cycles.find(canonical);
    if (it == m_cycles.end())
        return;
    it->second.thread->wait();
    delete it->second.thread;
    StationRecord r = std::move(*it->second.result);
    const qint64 reservedId = it->second.reservedId ? *it->second.reservedId : 0;
    m_cycles.erase(it);
    // The same tracker stays plugged after its cycle: it is not taken again
    // until its port has gone.
    if (m_watcher && m_watcher->Present().contains(canonical))
        m_done.insert(canonical);
    m_startPorts.remove(canonical);

    record(r, reservedId);
    if (m_storeFailed) {
        emit error(QStringLiteral("cannot write the record of %1 - the station stops").arg(r.port));
        RequestStop();
    }
    emit cycleRecorded(r);
    checkFinished();
}

void CStation::record(StationRecord &r, qint64 reservedId)
{
    r.host = QSysInfo::machineHostName();
    r.operatorName = m_options.operatorName;
    if (r.result == QLatin1String("pass"))
        ++m_passed;
    else
        ++m_failed;
    QString why;
    if (reservedId > 0) {
        // The row is already there: the record is kept even when the
        // journal is busy now; it is completed as soon as it can be.
        if (m_journal.Complete(reservedId, m_storeKey, r, &why)) {
            m_journalOk = true;
            deliver();
        } else {
            m_unfinished.append({reservedId, r});
            emit error(QStringLiteral("the record of %1 waits in the journal to be completed: %2").arg(r.port, why));
            if (!m_finishTimer.isActive())
                m_finishTimer.start(std::max(50, m_options.reconnectMs));
        }
        return;
    }
    if (m_journal.Append(m_storeKey, r, nullptr, &why)) {
        m_journalOk = true;
        deliver();
        return;
    }
    // The journal cannot take it (a full disk): straight to the store.
    m_journalOk = false;
    emit error(why);
    QString storeWhy;
    if (m_storeUp && m_store.Add(r, &storeWhy)) {
        updateCanRecord();
        return;
    }
    m_storeFailed = true;
    if (m_storeUp)
        storeLost();
    updateCanRecord();
    emit error(QStringLiteral("the record of %1 (IMEI %2, %3) is lost: %4")
                   .arg(r.port, r.imei.isEmpty() ? QStringLiteral("-") : r.imei, r.result,
                        storeWhy.isEmpty() ? QStringLiteral("record store unreachable") : storeWhy));
}

void CStation::finishReserved()
{
    bool completed = false;
    while (!m_unfinished.isEmpty()) {
        QString why;
        if (!m_journal.Complete(m_unfinished.first().first, m_storeKey, m_unfinished.first().second, &why)) {
            if (!m_finishTimer.isActive())
                m_finishTimer.start(std::max(50, m_options.reconnectMs));
            return;
        }
        m_unfinished.removeFirst();
        completed = true;
    }
    if (completed)
        deliver();
}

int CStation::Waiting() const { return m_journal.Waiting(m_storeKey); }

void CStation::updateCanRecord() { m_canRecord.store(m_journalOk || m_storeUp); }

void CStation::deliver(const QString &doneText)
{
    if (!m_storeUp || m_delivering)
        return;
    const int waiting = m_journal.Waiting(m_storeKey);
    if (waiting == 0) {
        m_backoffMs = 0;
        m_lastReportedWaiting = -1;
        if (!doneText.isEmpty() && doneText.startsWith(QLatin1String("record store reachable again")))
            emit notice(doneText.arg(0));
        return;
    }
    const int batch = std::max(1, m_options.deliveryBatch);
    if (waiting > batch)
        emit notice(QStringLiteral("delivering %1 waiting records to the record store").arg(waiting));
    m_delivering = true;
    m_deliveredRun = 0;
    m_deliveredText = !doneText.isEmpty() ? doneText
                      : waiting > batch   ? QStringLiteral("%1 waiting records delivered to the record store")
                                          : QString();
    deliverBatch();
}

void CStation::deliverBatch()
{
    if (!m_delivering)
        return;
    if (!m_storeUp) {
        m_delivering = false;
        checkFinished();
        return;
    }
    if (m_reserving.load() > 0 && !m_stopping) {
        // A cycle waits for the journal before it writes its tracker; the
        // waiting records can wait for it.
        QTimer::singleShot(10, this, &CStation::deliverBatch);
        return;
    }
    const int batch = std::max(1, m_options.deliveryBatch);
    QString why;
    const int went = m_journal.Deliver(m_storeKey, m_store, &why, nullptr, batch);
    m_deliveredRun += went;
    const int left = m_journal.Waiting(m_storeKey);
    if (left > 0 && went == batch && why.isEmpty() && !m_stopping) {
        // The rest after the event loop's turn: port scans and finished
        // cycles are not kept waiting by thousands of records.
        QTimer::singleShot(0, this, &CStation::deliverBatch);
        return;
    }
    m_delivering = false;
    if (left > 0 && !m_stopping) {
        storeLost();
    } else if (left == 0) {
        if (!m_deliveredText.isEmpty() && (m_deliveredRun > 0 || m_deliveredText.startsWith(QLatin1String("record"))))
            emit notice(m_deliveredText.arg(m_deliveredRun));
        m_backoffMs = 0;
        m_lastReportedWaiting = -1;
    }
    checkFinished();
}

void CStation::storeLost()
{
    m_storeUp = false;
    m_store.Close();
    updateCanRecord();
    const int waiting = m_journal.Waiting(m_storeKey);
    if (waiting != m_lastReportedWaiting) {
        m_lastReportedWaiting = waiting;
        emit error(
            QStringLiteral("record store unreachable - %1 records waiting in %2").arg(waiting).arg(m_journal.Path()));
    }
    if (!m_reconnectTimer.isActive()) {
        m_backoffMs = m_backoffMs <= 0
                          ? std::max(50, m_options.reconnectMs)
                          : std::min(m_backoffMs * 2, std::max(m_options.reconnectMs, m_options.maxReconnectMs));
        m_reconnectTimer.start(m_backoffMs);
    }
}

void CStation::reconnect()
{
    QString why;
    if (!m_store.Open(m_options.db, &why)) {
        m_store.Close();
        storeLost();
        return;
    }
    m_storeUp = true;
    updateCanRecord();
    // Trackers left alone meanwhile are taken at once; the waiting records
    // go in batches beside them.
    const QMap<QString, QString> deferred = m_deferred;
    for (auto it = deferred.cbegin(); it != deferred.cend(); ++it)
        if (m_watcher && m_watcher->Present().contains(it.key()))
            take(it.key(), it.value());
    deliver(QStringLiteral("record store reachable again - %1 waiting record(s) delivered"));
    checkFinished();
}

void CStation::RequestStop()
{
    if (!m_running)
        return;
    m_stopping = true;
    if (m_watcher)
        m_watcher->Stop();
    for (auto &[canonical, running] : m_cycles)
        running.interrupt->store(true);
    checkFinished();
}

void CStation::checkFinished()
{
    // Waiting records are delivered before the station ends, unless it was
    // asked to stop: those stay in the journal for the next start.
    if (!m_running || !m_cycles.empty() || (m_delivering && !m_stopping))
        return;
    const bool onceDone = m_options.once && m_startPorts.isEmpty();
    const bool maxDone = m_options.max > 0 && m_started >= m_options.max;
    if (!m_stopping && !onceDone && !maxDone)
        return;
    if (!m_unfinished.isEmpty())
        finishReserved();
    m_running = false;
    if (m_watcher)
        m_watcher->Stop();
    emit finished();
}
