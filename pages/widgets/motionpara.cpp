#include "motionpara.h"

MotionPara::MotionPara(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1077, 1078});
    BindButton(1077, &MotionPara::OnRead);
    BindButton(1078, &MotionPara::OnSave);
}

void MotionPara::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void MotionPara::OnRead()
{
}

void MotionPara::OnSave()
{
}
