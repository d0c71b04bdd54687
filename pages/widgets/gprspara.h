// Tab "GPRS", dialog template 129. Server, APN and timing-upload settings; first tab.
#pragma once

#include "gprsparalogic.h"
#include "page.h"

class CGPRSPara : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 129;

    explicit CGPRSPara(CProtocol &proto, QWidget *parent = nullptr);

    CGPRSParaLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnServerRead();  // 1019 server settings: Read
    void OnServerSave();  // 1015 server settings: Save
    void OnTimingRead();  // 1020 timing upload: Read
    void OnTimingSave();  // 1021 timing upload: Save

    int ExportSettings(char *buf, int cap) override { return m_logic.ExportSettings(buf, cap); }

protected:
    void DoDataExchange(CDataExchange &dx) override;

private:
    CGPRSParaLogic m_logic;
};
