// Dialog data exchange: one call per control moves a value between a control
// and its member, in the direction of the exchange. A page lists them in
// its DoDataExchange in its fixed order:
//
//   void CSysPara::DoDataExchange(CDataExchange &dx)
//   {
//       DDX_Int(dx, 1020, zone);
//       DDX_Text(dx, 1025, pwd);
//       DDX_Check(dx, 1038, hang_up);
//       DDX_CBIndex(dx, 1042, gps_wifi_seq);
//   }
//
// Saving (controls -> members): an integer field is read like "%d":
// optional leading white space, optional sign, digits; text after the number
// is ignored ("30s" reads 30); too many digits saturate at INT_MIN/INT_MAX.
// A field that does not begin with an integer (empty included) shows the
// message box "Please enter an integer.", puts the focus on the field and
// STOPS the exchange: members before it hold their new values, that member
// and all after it keep theirs (every later DDX call does nothing).
// Loading (members -> controls): integers are written as "%d".
// No range or length checks here.
#pragma once

#include <QHash>
#include <QString>

class QWidget;

class CDataExchange
{
public:
    CDataExchange(QWidget *dlg, bool save) : m_dlg(dlg), m_save(save) {}
    // An exchange that moves nothing: every DDX call only notes which
    // control shows which member (member address -> control id).
    CDataExchange(QWidget *dlg, QHash<const void *, int> *bindings) : m_dlg(dlg), m_bindings(bindings) {}
    // In such an exchange: notes the pair and returns true (the DDX call
    // does nothing more).
    bool Note(int id, const void *member)
    {
        if (!m_bindings)
            return false;
        m_bindings->insert(member, id);
        return true;
    }

    bool Saving() const { return m_save; }
    // True once a field has stopped the exchange.
    bool Failed() const { return m_failedId != 0; }
    int FailedId() const { return m_failedId; }
    QWidget *Dialog() const { return m_dlg; }
    QWidget *Control(int id) const;

    // Stops the exchange at control id (after the prompt was shown).
    void Fail(int id);

private:
    QWidget *m_dlg;
    bool m_save = false;
    int m_failedId = 0;
    QHash<const void *, int> *m_bindings = nullptr;
};

// Edit, label, button, editable combo box or multi-line edit text.
void DDX_Text(CDataExchange &dx, int id, QString &value);
void DDX_Int(CDataExchange &dx, int id, int &value);
// 0 unchecked, 1 checked; a member that is not 0 shows checked.
void DDX_Check(CDataExchange &dx, int id, int &value);
// A drop-down list's selection index, -1 for none; a member outside the
// list shows no selection.
void DDX_CBIndex(CDataExchange &dx, int id, int &index);

// The "%d" reading above. False when the text does not begin with an
// integer; value untouched then.
bool ParseDecimalInt(const QString &text, int &value);
