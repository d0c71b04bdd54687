// One finding of vornctl doctor, and the checks only one system has.
#pragma once

#include <QString>

#include <vector>

struct DoctorCheck {
    explicit DoctorCheck(const QString &check) : name(check) {}
    QString name;  // "device", "access", "brltty", "modemmanager", "holders", "answer"
    bool ok = true;
    QString text;
    QString fix;  // empty when ok
};

// The checks of this system that come before the port's own (node: the
// device node, empty without --port).
std::vector<DoctorCheck> SystemChecks(const QString &node);
