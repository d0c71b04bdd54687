#include "syspara.h"

#include "families.h"

CSysPara::CSysPara(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1034, 1033});
    SetReadFields(1034, 1033);
    BindButton(1034, &CSysPara::OnRead, ExportRequests(PageId::MainParameter));
    BindButton(1033, &CSysPara::OnSave, ExportLines(PageId::MainParameter));
}

void CSysPara::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    // The order comes first: a field that stops the exchange never keeps a
    // Save from sending the order the box shows.
    DDX_CBIndex(dx, 1042, m_logic.gps_wifi_seq);
    DDX_Int(dx, 1020, m_logic.zone);
    DDX_Text(dx, 1025, m_logic.pwd);
    DDX_Check(dx, 1038, m_logic.hangup);
    DDX_Check(dx, 1039, m_logic.pwroff);
    DDX_Check(dx, 1037, m_logic.long_v);
    DDX_Int(dx, 1043, m_logic.move_stop);
    DDX_Int(dx, 1051, m_logic.reset_motion);
}

void CSysPara::OnRead() { m_logic.Read(); }

void CSysPara::OnSave() { m_logic.Save(); }

void CSysPara::OnFirstShow()
{
    if (!m_logic.first_show)
        return;
    m_logic.FirstShow();
    // Only the order box shows what the first showing set; the other
    // controls are left as they are.
    CDataExchange dx(this, false);
    DDX_CBIndex(dx, 1042, m_logic.gps_wifi_seq);
}
