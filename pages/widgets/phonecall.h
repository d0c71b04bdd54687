// Tab "Phone Call", dialog template 145. Incoming-call behaviour, volumes, favourite contact and the SOS numbers.
#pragma once

#include "page.h"

class PhoneCall : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 145;

    explicit PhoneCall(QWidget *parent = nullptr);

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
