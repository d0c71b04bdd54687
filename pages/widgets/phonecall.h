// Tab "Phone Call", dialog template 145. Incoming-call behaviour, volumes, favourite contact and the SOS numbers.
#pragma once

#include "page.h"
#include "phonecalllogic.h"

class PhoneCall : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 145;

    explicit PhoneCall(CProtocol &proto, QWidget *parent = nullptr);

    CPhoneCallLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

    int ExportSettings(char *buf, int cap) override { return m_logic.ExportSettings(buf, cap); }

protected:
    const CPageLogic *PageLogic() const override { return &m_logic; }
    void DoDataExchange(CDataExchange &dx) override;

private:
    CPhoneCallLogic m_logic;
};
