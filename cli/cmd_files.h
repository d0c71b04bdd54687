// vornctl's setting-file commands (no tracker needed): show, check, diff;
// and the catalogue's part in replay (checking the file, rendering a plan
// per tracker) and verify (the readable comparison).
#pragma once

#include "commands.h"
#include "plan.h"

#include <QByteArray>
#include <QJsonObject>

class CProtocol;

int CmdShow(const CliContext &ctx);
int CmdCheck(const CliContext &ctx);
int CmdDiff(const CliContext &ctx);

// What a replay sends: the file as read, and the values table when the
// file is a plan with placeholders.
struct ReplayPlan {
    QByteArray bytes;
    bool perTracker = false;  // --values given: render for each tracker
    bool force = false;       // --force: only the line rules stop a rendered plan
    CValuesTable values;
};
// Reads and checks the replay's file before any tracker is touched.
// Returns -1 to go on, else the exit status (refused: problems without
// --force, no setting line, placeholders without --values, unreadable).
int PrepareReplay(const CliContext &ctx, ReplayPlan *plan);
// The lines for this tracker: the plan rendered with the values row of its
// identity (#C02). false, with the reason printed, when the tracker gives
// no identity, has no row, or the rendered lines break the line rules;
// *status (when given) is then the exit status: 1 for a tracker that does
// not answer, 2 otherwise.
bool RenderForTracker(CProtocol &proto, const ReplayPlan &plan, QByteArray *bytes, int *status = nullptr);

// Prints the comparison of a file with what a read of the tracker gave, in
// words, or, with json, puts "differences", "not_verifiable", "not_read" and "text"
// there and prints nothing; returns the number of differences. tracker is
// the read-back of the file's entries, or with wholeTracker the tracker's
// whole export (its lines missing from the file are differences then).
// notRead: families this tracker's model does not export. unanswered: the
// entries the read got no answer for (ExportResult::notRead): the file's
// lines for them are listed as not read ("not_read" in JSON).
int PrintTrackerComparison(const QByteArray &file, const QByteArray &tracker, const QString &fileName,
                           QJsonObject *json = nullptr, bool wholeTracker = false, const QStringList &notRead = {},
                           const QStringList &unanswered = {});
