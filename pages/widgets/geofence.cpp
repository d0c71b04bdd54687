#include "geofence.h"

GeoFence::GeoFence(QWidget *parent) : CPage(kTemplateId, parent)
{
    SetActionButtons({1010, 1011});
    BindButton(1010, &GeoFence::OnRead);
    BindButton(1011, &GeoFence::OnSave);
}

void GeoFence::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
}

void GeoFence::OnRead()
{
}

void GeoFence::OnSave()
{
}
