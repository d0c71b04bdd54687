#include "phonecall.h"

PhoneCall::PhoneCall(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1010, 1011});
    BindButton(1010, &PhoneCall::OnRead);
    BindButton(1011, &PhoneCall::OnSave);
}

void PhoneCall::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void PhoneCall::OnRead()
{
}

void PhoneCall::OnSave()
{
}
