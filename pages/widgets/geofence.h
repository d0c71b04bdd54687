// Tab "Geo Fence", dialog template 148. The four circular geo-fences.
#pragma once

#include "geofencelogic.h"
#include "page.h"

class GeoFence : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 148;

    explicit GeoFence(CProtocol &proto, QWidget *parent = nullptr);

    CGeoFenceLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

    int ExportSettings(char *buf, int cap) override { return m_logic.ExportSettings(buf, cap); }

    // Control ids of one fence (0 = "Geo #1"), in data-exchange order.
    struct FenceIds {
        int latlng, radius, enter, exit;
    };
    static constexpr FenceIds kIds[CGeoFenceLogic::kFences] = {
        {1043, 1044, 1037, 1038},
        {1045, 1046, 1039, 1040},
        {1047, 1048, 1041, 1042},
        {1051, 1052, 1049, 1050},
    };

protected:
    const CPageLogic *PageLogic() const override { return &m_logic; }
    void DoDataExchange(CDataExchange &dx) override;

private:
    CGeoFenceLogic m_logic;
};
