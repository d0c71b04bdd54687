#include "syspara.h"

#include <QComboBox>

CSysPara::CSysPara(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1034, 1033});
    BindButton(1034, &CSysPara::OnRead);
    BindButton(1033, &CSysPara::OnSave);
}

void CSysPara::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void CSysPara::OnRead()
{
}

void CSysPara::OnSave()
{
}

void CSysPara::OnFirstShow()
{
    if (m_firstShow) {
        if (auto *order = Ctl<QComboBox>(1042))
            order->setCurrentIndex(0);
    }
    m_firstShow = 0;
}
