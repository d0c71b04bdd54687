/*
 * Exchanges the fall, tilt and nm settings and the seven weekday flags between the tab's controls
 * and m_logic, and forwards Read and Save to it.
 */
#include "motionpara.h"

#include "families.h"

MotionPara::MotionPara(CProtocol &proto, QWidget *parent) : CPage(kTemplateId, proto, parent), m_logic(proto, *this)
{
    SetActionButtons({1077, 1078});
    SetReadFields(1077, 1078);
    // The counts for both buttons are looked up under PageId::FallDetection, not under a name
    // matching this class.
    BindButton(1077, &MotionPara::OnRead, ExportRequests(PageId::FallDetection));
    BindButton(1078, &MotionPara::OnSave, ExportLines(PageId::FallDetection));
}

void MotionPara::DoDataExchange(CDataExchange &dx)
{
    CPage::DoDataExchange(dx);
    // A reference, not a copy, so the exchange works on the same object that OnRead and OnSave
    // use.
    CMotionParaLogic &m = m_logic;
    DDX_Check(dx, 1048, m.fall_en);
    DDX_Int(dx, 1055, m.fall_pre_dur);
    DDX_Int(dx, 1056, m.fall_alm_t);
    DDX_Int(dx, 1044, m.fall_acc);
    DDX_Check(dx, 1058, m.fall_rom);
    DDX_Check(dx, 1059, m.tilt_en);
    DDX_Int(dx, 1054, m.tilt_angle);
    DDX_Int(dx, 1045, m.tilt_pre_dur);
    DDX_Int(dx, 1071, m.tilt_alm_t);
    DDX_Check(dx, 1073, m.tilt_roa);
    DDX_Int(dx, 1072, m.tilt_rstcog);
    DDX_Check(dx, 1060, m.tilt_rom);
    DDX_Int(dx, 1043, m.nm1_time);
    DDX_Int(dx, 1046, m.nm2_time);
    DDX_Text(dx, 1051, m.nm1_start_text);
    DDX_Text(dx, 1052, m.nm2_start_text);
    // Ids don't follow the order of the members: 1057 belongs to nm1 and 1053 to nm2.
    DDX_Text(dx, 1057, m.nm1_end_text);
    DDX_Text(dx, 1053, m.nm2_end_text);
    // Sunday's id stands apart from the run 1037 to 1042 for Monday to Saturday, so the days can't
    // be computed from one base id.
    DDX_Check(dx, 1047, m.sun);
    DDX_Check(dx, 1037, m.mon);
    DDX_Check(dx, 1038, m.tue);
    DDX_Check(dx, 1039, m.wed);
    DDX_Check(dx, 1040, m.thu);
    DDX_Check(dx, 1041, m.fri);
    DDX_Check(dx, 1042, m.sat);
    DDX_Int(dx, 1049, m.nm_pre_dur);
    DDX_Int(dx, 1063, m.fall_pre_delay);
    DDX_Int(dx, 1062, m.tilt_pre_delay);
    DDX_Int(dx, 1064, m.nm_pre_delay);
}

void MotionPara::OnRead() { m_logic.Read(); }

void MotionPara::OnSave() { m_logic.Save(); }
