/*
 * Ties the page's five text fields, two check boxes and three buttons to m_logic, where the
 * handlers do their work. The page holds no state of its own beyond that object.
 */
#include "sysinfo.h"

CSysInfo::CSysInfo(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1010, 1014, 1011});
    // The two check boxes choose what Clear clears; they are not read.
    SetReadFields(1010, 0, {1050, 1044, 1045, 1046, 1054});
    BindButton(1010, &CSysInfo::OnRead, 2);
    BindButton(1014, &CSysInfo::OnClear, 1);
    BindButton(1011, &CSysInfo::OnFactoryDefault, 1);
}

void CSysInfo::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    DDX_Text(dx, 1050, m_logic.fw);
    DDX_Text(dx, 1044, m_logic.hw);
    DDX_Text(dx, 1045, m_logic.imei);
    DDX_Text(dx, 1046, m_logic.sn);
    DDX_Text(dx, 1054, m_logic.battery);
    // These two take part in the exchange although the constructor leaves them out of the read
    // fields.
    DDX_Check(dx, 1055, m_logic.gprs_blind);
    DDX_Check(dx, 1056, m_logic.sms_blind);
}

void CSysInfo::OnRead() { m_logic.Read(); }

void CSysInfo::OnClear() { m_logic.Clear(); }

void CSysInfo::OnFactoryDefault() { m_logic.FactoryDefault(); }
