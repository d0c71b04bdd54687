// Reading the tracker into setting-file bytes, the way the export reads it:
// the whole tracker, or back what a plan wrote.
//
// Reading back what a plan wrote: only the entries it sets, each with the
// requests, pauses and waits the export makes for it, in the export's order,
// and the lines formed as the export forms them. A verify after a write then
// costs what the plan's lines need, not a whole export.
//
//     const ReadBackResult r = ReadBack(proto, fb, ReadBackKeys(plan));
//     CompareSettings(plan, r.bytes, CompareScope::Plan, ..., r.notExported);
#pragma once

#include "batch.h"

#include <QStringList>

struct ReadBackResult : ExportResult {
    // Codes of wanted families this tracker's model does not export ("B00",
    // "B02" on models that take no server): a read cannot verify them.
    QStringList notExported;
};

// The whole tracker into setting-file bytes: the export's reading
// (ExportSettings over the seven pages), without writing anything. On a
// model that takes no server settings, notExported names B00 and B02.
// What a silent tracker or an overflow means is the caller's to say.
ReadBackResult ReadTracker(CProtocol &proto, IPageFeedback &fb, const BatchProgress &progress = {});

// keys: "B14", "B01", ... and, for the indexed families, "B31,2", "B26,17",
// "B19,3", "B23,31" (a bare "B31" reads every entry the export reads).
// Keys the export does not read are left alone. Runs as ExportSettings does
// (status text of each page that reads, a silent first request stops it,
// progress over the requests), with only the pages that read something.
ReadBackResult ReadBack(CProtocol &proto, IPageFeedback &fb, const QStringList &keys,
                        const BatchProgress &progress = {});
