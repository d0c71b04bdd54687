// Tab "Alarm Action", dialog template 131. What the tracker does for each alarm kind.
#pragma once

#include "page.h"

class CAlarm : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 131;

    explicit CAlarm(QWidget *parent = nullptr);

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
