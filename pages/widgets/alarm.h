// Tab "Alarm Action", dialog template 131. What the tracker does for each alarm kind.
#pragma once

#include "alarmlogic.h"
#include "page.h"

class CAlarm : public CPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 131;

    explicit CAlarm(CProtocol &proto, QWidget *parent = nullptr);

    CAlarmLogic &Logic() { return m_logic; }

    // Button handlers.
    void OnRead();  // 1010 Read
    void OnSave();  // 1011 Save

    int ExportSettings(char *buf, int cap) override { return m_logic.ExportSettings(buf, cap); }

    // Check box of each kind (CAlarmLogic::kCodes order: 2, 17, 22, 25, 31,
    // 33, 34) and flag (CAlarmLogic::Flag order).
    static constexpr int kIds[CAlarmLogic::kKinds][CAlarmLogic::kFlags] = {
        {1041, 1042, 1046, 1047, 1069, 1070, 1071, 1072, 1073, 1074},  // 2 "SOS"
        {1043, 1044, 1048, 1049, 1075, 1076, 1077, 1078, 1079, 1080},  // 17 "Low Battery"
        {1045, 1050, 1051, 1052, 1081, 1082, 1083, 1084, 1085, 1086},  // 22 "No Movement"
        {1053, 1054, 1055, 1056, 1087, 1088, 1089, 1090, 1091, 1092},  // 25 "Tilt"
        {1057, 1058, 1059, 1060, 1093, 1094, 1095, 1096, 1097, 1098},  // 31 "Fall Down"
        {1065, 1066, 1067, 1068, 1105, 1106, 1107, 1108, 1109, 1110},  // 33 "Exit Fence"
        {1061, 1062, 1063, 1064, 1099, 1100, 1101, 1102, 1103, 1104},  // 34 "Enter Fence"
    };

protected:
    const CPageLogic *PageLogic() const override { return &m_logic; }
    void DoDataExchange(CDataExchange &dx) override;

private:
    CAlarmLogic m_logic;
};
