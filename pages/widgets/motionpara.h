// Tab "Fall Detection", dialog template 144. Fall-down, tilt and no-movement alarms.
#pragma once

#include "motionparalogic.h"
#include "page.h"

class MotionPara : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 144;

    explicit MotionPara(CProtocol &proto, QWidget *parent = nullptr);

    CMotionParaLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnRead();  // 1077 Read
    void OnSave();  // 1078 Save

    int ExportSettings(char *buf, int cap) override { return m_logic.ExportSettings(buf, cap); }

protected:
    const CPageLogic *PageLogic() const override { return &m_logic; }
    void DoDataExchange(CDataExchange &dx) override;

private:
    CMotionParaLogic m_logic;
};
