/*
 * Moves ten action flags per alarm kind between the tracker and the page's boxes. A read goes from
 * the tracker through record to check, a save from check through record to the tracker, and the
 * export reads afresh, then formats from record. Row k stands for the alarm number kCodes[k] in
 * check, record and known alike.
 */
#include "alarmlogic.h"

#include <cstring>

int CAlarmLogic::KindIndex(int code)
{
    for (int k = 0; k < kKinds; ++k)
        if (kCodes[k] == code)
            return k;
    return -1;
}

void CAlarmLogic::Read()
{
    const CProtocol::Stats snap = Snapshot();
    for (int k = 0; k < kKinds; ++k)
        ReadKind(k);
    fb.UpdateData(false);
    ReportRead(snap);
}

void CAlarmLogic::ReadKind(int k)
{
    // KindIndex's -1 for an unlisted number stops here, before it can index the arrays.
    if (k < 0 || k >= kKinds)
        return;
    const CProtocol::Stats before = Snapshot();
    const int ok = proto.ReadSAL(kCodes[k], record[k]);
    // ReadSAL also returns 1 for a silent tracker, with the record untouched.
    if (ok && proto.GetStats().unanswered == before.unanswered)
        known[k] = true;
    if (known[k])
        memcpy(check[k], record[k], sizeof check[k]);
}

int CAlarmLogic::FormatKind(int k, char *buf, int cap) const
{
    if (k < 0 || k >= kKinds || !known[k])
        return -1;
    return proto.FormatSAL(buf, cap, kCodes[k], record[k]);
}

void CAlarmLogic::Save()
{
    fb.UpdateData(true);
    fb.ShowTip(QStringLiteral("Saving All Alarm Action..."));
    const CProtocol::Stats snap = Snapshot();
    for (int k = 0; k < kKinds; ++k) {
        memcpy(record[k], check[k], sizeof record[k]);
        known[k] = true;
        proto.SetSAL(kCodes[k], record[k]);
    }
    ShowDone(snap, QStringLiteral("Saving All Alarm Action...Done"));
}

int CAlarmLogic::ExportSettings(char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    Read();
    int used = 0;
    for (int k = 0; k < kKinds; ++k) {
        const int n = FormatKind(k, buf + used, cap - used);
        // used stays put, so the next kind's line lands at the same spot and leaves no gap.
        if (n < 0)
            continue;
        if (n == 0)
            break;
        used += n;
    }
    return used;
}

QList<CPageLogic::RequestFill> CAlarmLogic::ReadFills() const
{
    QList<RequestFill> fills;
    for (int k = 0; k < kKinds; ++k) {
        RequestFill fill{QStringLiteral("B23,%1").arg(kCodes[std::size_t(k)]), {}};
        // Pointers into check, not copies: they hold only while this object lives.
        for (int f = 0; f < kFlags; ++f)
            fill.members.append(&check[k][f]);
        fills.append(fill);
    }
    return fills;
}
