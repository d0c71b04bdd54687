#include "syspara.h"

CSysPara::CSysPara(QWidget *parent) : CPage(kTemplateId, parent), m_logic(theProtocol, *this)
{
    SetActionButtons({1034, 1033});
    SetReadFields(1034, 1033);
    BindButton(1034, &CSysPara::OnRead, 5);
    BindButton(1033, &CSysPara::OnSave, 5);
}

void CSysPara::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    DDX_Int(dx, 1020, m_logic.zone);
    DDX_Text(dx, 1025, m_logic.pwd);
    DDX_Check(dx, 1038, m_logic.hangup);
    DDX_Check(dx, 1039, m_logic.pwroff);
    DDX_Check(dx, 1037, m_logic.long_v);
    DDX_Int(dx, 1043, m_logic.move_stop);
    DDX_Int(dx, 1051, m_logic.reset_motion);
}

void CSysPara::OnRead()
{
    m_logic.Read();
}

void CSysPara::OnSave()
{
    m_logic.Save();
}

void CSysPara::OnFirstShow()
{
    m_logic.FirstShow();
}
