// doctor on systems other than Linux: the port's own checks are all there is.
#include "doctor.h"

std::vector<DoctorCheck> SystemChecks(const QString &) { return {}; }
