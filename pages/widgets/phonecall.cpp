#include "phonecall.h"

#include "families.h"

PhoneCall::PhoneCall(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1010, 1011});
    SetReadFields(1010, 1011);
    BindButton(1010, &PhoneCall::OnRead, ExportRequests(PageId::PhoneCall));
    BindButton(1011, &PhoneCall::OnSave, ExportLines(PageId::PhoneCall));
}

void PhoneCall::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    CPhoneCallLogic &m = m_logic;
    // The reminder comes first: a field that stops the exchange never keeps
    // a Save from sending the reminder the box shows.
    DDX_CBIndex(dx, 1070, m.reminder_sel);
    DDX_Text(dx, 1055, m.favcaller);
    DDX_Check(dx, 1037, m.all_in);
    DDX_Check(dx, 1038, m.pick);
    DDX_Int(dx, 1054, m.interval);
    DDX_Int(dx, 1057, m.speaker);
    DDX_Int(dx, 1058, m.mic);
    DDX_Check(dx, 1059, m.fix);
    DDX_Text(dx, 1051, m.sos[0]);
    DDX_Text(dx, 1052, m.sos[1]);
    DDX_Text(dx, 1053, m.sos[2]);
    // Two-way 1..3, monitor 1..3, position SMS 1..3.
    DDX_Check(dx, 1039, m.two_way[0]);
    DDX_Check(dx, 1042, m.two_way[1]);
    DDX_Check(dx, 1046, m.two_way[2]);
    DDX_Check(dx, 1040, m.monitor[0]);
    DDX_Check(dx, 1044, m.monitor[1]);
    DDX_Check(dx, 1047, m.monitor[2]);
    DDX_Check(dx, 1041, m.pos_sms[0]);
    DDX_Check(dx, 1045, m.pos_sms[1]);
    DDX_Check(dx, 1049, m.pos_sms[2]);
}

void PhoneCall::OnRead() { m_logic.Read(); }

void PhoneCall::OnSave() { m_logic.Save(); }
