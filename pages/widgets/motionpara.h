// Tab "Fall Detection", dialog template 144. Fall-down, tilt and no-movement alarms.
#pragma once

#include "page.h"

class MotionPara : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 144;

    explicit MotionPara(QWidget *parent = nullptr);

    // Button handlers.
    void OnRead();  // 1077 Read
    void OnSave();  // 1078 Save

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
