#include "alarm.h"

CAlarm::CAlarm(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1010, 1011});
    BindButton(1010, &CAlarm::OnRead);
    BindButton(1011, &CAlarm::OnSave);
}

void CAlarm::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void CAlarm::OnRead()
{
}

void CAlarm::OnSave()
{
}
