/*
 * Ties the page's seven text fields and its Read and Save buttons to m_logic, which does the
 * reading and saving; the page itself only moves text between controls and that object.
 */
#include "smsheader.h"

#include "families.h"

SMSHeader::SMSHeader(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1010, 1011});
    SetReadFields(1010, 1011);
    BindButton(1010, &SMSHeader::OnRead, ExportRequests(PageId::SmsHeader));
    BindButton(1011, &SMSHeader::OnSave, ExportLines(PageId::SmsHeader));
}

void SMSHeader::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    // Top to bottom on the page.
    DDX_Text(dx, 1043, m_logic.sos);
    // Control ids do not follow the page order here: 1045 stands before 1044.
    DDX_Text(dx, 1045, m_logic.low_battery);
    DDX_Text(dx, 1044, m_logic.no_movement);
    DDX_Text(dx, 1046, m_logic.tilt);
    DDX_Text(dx, 1047, m_logic.fall_down);
    DDX_Text(dx, 1048, m_logic.enter_fence);
    DDX_Text(dx, 1049, m_logic.exit_fence);
}

void SMSHeader::OnRead() { m_logic.Read(); }

void SMSHeader::OnSave() { m_logic.Save(); }
