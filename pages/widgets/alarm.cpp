/*
 * Ties the Alarm Action dialog's two buttons and its grid of check boxes to the logic object,
 * which does the reading and saving.
 */
#include "alarm.h"

#include "families.h"
#include "protocol.h"

CAlarm::CAlarm(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1010, 1011});
    SetReadFields(1010, 1011);
    BindButton(1010, &CAlarm::OnRead, ExportRequests(PageId::AlarmAction));
    BindButton(1011, &CAlarm::OnSave, ExportLines(PageId::AlarmAction));
}

void CAlarm::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    // Row and column index both tables alike: control 1041 at [0][0] shows check[0][0].
    for (int k = 0; k < CAlarmLogic::kKinds; ++k)
        for (int f = 0; f < CAlarmLogic::kFlags; ++f)
            DDX_Check(dx, kIds[k][f], m_logic.check[k][f]);
}

void CAlarm::OnRead() { m_logic.Read(); }

void CAlarm::OnSave() { m_logic.Save(); }
