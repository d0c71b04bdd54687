// Tab "Geo Fence", dialog template 148. The four circular geo-fences.
#pragma once

#include "page.h"

class GeoFence : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 148;

    explicit GeoFence(QWidget *parent = nullptr);

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
