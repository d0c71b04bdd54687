#include "gprspara.h"

CGPRSPara::CGPRSPara(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1019, 1015, 1020, 1021});
    BindButton(1019, &CGPRSPara::OnServerRead);
    BindButton(1015, &CGPRSPara::OnServerSave);
    BindButton(1020, &CGPRSPara::OnTimingRead);
    BindButton(1021, &CGPRSPara::OnTimingSave);
}

void CGPRSPara::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void CGPRSPara::OnServerRead()
{
}

void CGPRSPara::OnServerSave()
{
}

void CGPRSPara::OnTimingRead()
{
}

void CGPRSPara::OnTimingSave()
{
}
