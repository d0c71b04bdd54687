#include "sysinfo.h"

CSysInfo::CSysInfo(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1010, 1014, 1011});
    BindButton(1010, &CSysInfo::OnRead);
    BindButton(1014, &CSysInfo::OnClear);
    BindButton(1011, &CSysInfo::OnFactoryDefault);
}

void CSysInfo::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void CSysInfo::OnRead()
{
}

void CSysInfo::OnClear()
{
}

void CSysInfo::OnFactoryDefault()
{
}
