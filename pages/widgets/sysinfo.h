// Tab "System Info", dialog template 134. Identity and battery of the tracker, blind-data clearing, factory reset.
#pragma once

#include "page.h"
#include "sysinfologic.h"

class CSysInfo : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 134;

    explicit CSysInfo(CProtocol &proto, QWidget *parent = nullptr);

    CSysInfoLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnRead();            // 1010 Read
    void OnClear();           // 1014 Clear blind data
    void OnFactoryDefault();  // 1011 Factory Default

protected:
    void DoDataExchange(CDataExchange &dx) override;

private:
    CSysInfoLogic m_logic;
};
