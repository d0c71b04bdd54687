// Fall Detection: the fall-down (B36), tilt (B35) and no-movement (B76)
// alarms. Members are what the page shows; Read and Save move them to and
// from the tracker, ExportSettings refreshes them and writes the three
// set-command lines.
#pragma once

#include "pagelogic.h"

#include <QString>

class CMotionParaLogic : public CPageLogic
{
public:
    CMotionParaLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb) {}

    // A cleaned time text holds at most this many characters.
    static constexpr int kMaxTimeText = 19;

    // Fall down.
    int fall_en = 0;
    int fall_pre_dur = 30;   // pre-alarm duration, s
    int fall_alm_t = 30;     // alarm delay, s
    int fall_acc = 55;       // acceleration level
    int fall_rom = 1;        // reset-on-motion
    int fall_pre_delay = 0;  // pre-alarm delay
    // Tilt.
    int tilt_en = 0;
    int tilt_angle = 30;
    int tilt_pre_dur = 30;
    int tilt_alm_t = 30;
    int tilt_roa = 1;      // reset-on-angle
    int tilt_rstcog = 15;  // reset angle
    int tilt_rom = 1;      // reset-on-motion
    int tilt_pre_delay = 0;
    // No movement: two daily windows, the week days, the pre-alarm.
    int nm1_time = 0;
    int nm2_time = 0;
    QString nm1_start_text = QStringLiteral("00:00");
    QString nm2_start_text = QStringLiteral("00:00");
    QString nm1_end_text = QStringLiteral("00:00");
    QString nm2_end_text = QStringLiteral("00:00");
    int sun = 1, mon = 1, tue = 1, wed = 1, thu = 1, fri = 1, sat = 1;
    int nm_pre_dur = 30;
    int nm_pre_delay = 0;

    void Read();
    void Save();
    int ExportSettings(char *buf, int cap) override;
    QList<RequestFill> ReadFills() const override;

    // The three lines one by one, as Read and the export take them (a
    // read-back asks for some only): each Read asks the tracker for one
    // line's values, each Format forms its set line from the members at buf
    // (cap bytes free) and returns the characters written.
    void ReadFallDown();
    void ReadTilt();
    void ReadNoMovement();
    int FormatFallDown(char *buf, int cap) const;
    int FormatTilt(char *buf, int cap) const;
    int FormatNoMovement(char *buf, int cap) const;

    // Tilt reset flags as the tracker carries them: 1 reset-on-motion,
    // 2 reset-on-angle.
    int TiltFlags() const;
    // Week-day mask of the checked days: Monday 2 ... Saturday 64, Sunday 128.
    int WeekDayMask() const;
    void SetWeekDays(int wday);

    // Outcome of cleaning a time text: spaces dropped, the rest must be
    // digits and colons and fit kMaxTimeText.
    enum class TimeCheck { Ok, Invalid, TooLong };
    static TimeCheck CleanTime(const QString &text, QByteArray &out);
};
