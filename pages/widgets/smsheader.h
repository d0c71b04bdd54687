// Tab "SMS Header", dialog template 147. The SMS header text of each alarm kind.
#pragma once

#include "page.h"

class SMSHeader : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 147;

    explicit SMSHeader(QWidget *parent = nullptr);

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
