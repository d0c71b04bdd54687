// Tab "Main Parameter", dialog template 130. Time zone, SMS password, positioning order, button behaviour,
// sensitivities.
#pragma once

#include "page.h"
#include "sysparalogic.h"

class CSysPara : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 130;

    explicit CSysPara(CProtocol &proto, QWidget *parent = nullptr);

    CSysParaLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnRead();  // 1034 Read
    void OnSave();  // 1033 Save

    // Called by the main window every time the "Main Parameter" tab is
    // selected; only the first call after start acts (it puts the order
    // combo box, 1042, on its first entry unless an order is already set).
    void OnFirstShow();
    int FirstShowPending() const { return m_logic.first_show; }

    int ExportSettings(char *buf, int cap) override { return m_logic.ExportSettings(buf, cap); }

protected:
    const CPageLogic *PageLogic() const override { return &m_logic; }
    void DoDataExchange(CDataExchange &dx) override;

private:
    CSysParaLogic m_logic;
};
