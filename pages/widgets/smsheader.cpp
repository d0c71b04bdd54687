#include "smsheader.h"

SMSHeader::SMSHeader(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1010, 1011});
    BindButton(1010, &SMSHeader::OnRead);
    BindButton(1011, &SMSHeader::OnSave);
}

void SMSHeader::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void SMSHeader::OnRead()
{
}

void SMSHeader::OnSave()
{
}
