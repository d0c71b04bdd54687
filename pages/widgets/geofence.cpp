/*
 * Ties the tab's widgets to m_logic: DoDataExchange moves values between the controls and the four
 * fences, and the two button handlers hand over to the logic's Read and Save.
 */
#include "geofence.h"

#include "families.h"
#include "protocol.h"

GeoFence::GeoFence(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1010, 1011});
    SetReadFields(1010, 1011);
    BindButton(1010, &GeoFence::OnRead, ExportRequests(PageId::GeoFence));
    BindButton(1011, &GeoFence::OnSave, ExportLines(PageId::GeoFence));
}

void GeoFence::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    // One index serves both tables: i = 2 pairs ids 1047, 1048, 1041 and 1042 with fence[2].
    for (int i = 0; i < CGeoFenceLogic::kFences; ++i) {
        CGeoFenceLogic::Fence &f = m_logic.fence[i];
        DDX_Text(dx, kIds[i].latlng, f.latlng);
        DDX_Int(dx, kIds[i].radius, f.radius);
        DDX_Check(dx, kIds[i].enter, f.enter);
        DDX_Check(dx, kIds[i].exit, f.exit);
    }
}

void GeoFence::OnRead() { m_logic.Read(); }

void GeoFence::OnSave() { m_logic.Save(); }
