// Tab "SMS Header", dialog template 147. The SMS header text of each alarm kind.
#pragma once

#include "page.h"
#include "smsheaderlogic.h"

class SMSHeader : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 147;

    explicit SMSHeader(CProtocol &proto, QWidget *parent = nullptr);

    CSMSHeaderLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

    int ExportSettings(char *buf, int cap) override { return m_logic.ExportSettings(buf, cap); }

protected:
    const CPageLogic *PageLogic() const override { return &m_logic; }
    void DoDataExchange(CDataExchange &dx) override;

private:
    CSMSHeaderLogic m_logic;
};
