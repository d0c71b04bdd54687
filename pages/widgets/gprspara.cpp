/*
 * Connects two independent groups of controls, server settings and upload timing, to one logic
 * object. Each group has its own Read and Save buttons, whose handlers only forward to m_logic,
 * while DoDataExchange covers both groups in one pass.
 */
#include "gprspara.h"

CGPRSPara::CGPRSPara(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1019, 1015, 1020, 1021});
    // Requests each handler makes (server Read and Save: a model that takes
    // server settings), for the progress bar.
    SetReadFields(1019, 1015, {1002, 1005, 1004, 1006, 1007, 1008, 1009});
    // The two field lists together hold the nine ids exchanged below, seven for the server and two
    // for timing; keep them in step.
    SetReadFields(1020, 1021, {1011, 1014});
    BindButton(1019, &CGPRSPara::OnServerRead, 5);
    BindButton(1015, &CGPRSPara::OnServerSave, 4);
    BindButton(1020, &CGPRSPara::OnTimingRead, 1);
    BindButton(1021, &CGPRSPara::OnTimingSave, 1);
}

void CGPRSPara::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    DDX_CBIndex(dx, 1002, m_logic.transport);
    DDX_Text(dx, 1005, m_logic.svr);
    DDX_Int(dx, 1004, m_logic.port);
    DDX_Text(dx, 1006, m_logic.apn);
    DDX_Text(dx, 1007, m_logic.apn_name);
    DDX_Text(dx, 1008, m_logic.apn_pwd);
    DDX_Text(dx, 1009, m_logic.tracker_id);
    DDX_Int(dx, 1011, m_logic.moving);
    DDX_Int(dx, 1014, m_logic.stop);
}

void CGPRSPara::OnServerRead() { m_logic.ServerRead(); }

void CGPRSPara::OnServerSave() { m_logic.ServerSave(); }

void CGPRSPara::OnTimingRead() { m_logic.TimingRead(); }

void CGPRSPara::OnTimingSave() { m_logic.TimingSave(); }
