/*
 * Carries out the setting-file commands and prepares the bytes that a replay sends. A command
 * reads its file first and ends with kExitError when that fails; then it hands the bytes to the
 * shared decoding, checking or comparing functions and prints the result as text or JSON.
 * kExitDone means nothing was found, kExitUnanswered that there are problems or differences. For a
 * replay, PrepareReplay() fills the ReplayPlan, and RenderForTracker() then takes that plan for
 * the connected tracker.
 */
#include "cmd_files.h"

#include "catalogue.h"
#include "cliout.h"
#include "compare.h"
#include "portrun.h"
#include "protocol.h"
#include "textfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Untrusted text for a terminal: control characters as \xNN.
QString safe(const QString &text) { return CCliOut::EscapeControls(text); }

// 2 with the reason printed when the file cannot be read.
int readSettingFile(const QString &path, QByteArray *bytes)
{
    // -1 lies outside the exit statuses, so a caller tests for >= 0 and returns that value as its
    // own status.
    return ReadSettingFileArgument(path, bytes) ? -1 : int(kExitError);
}

// The values in words, named where a line has several ("Moving Interval:
// 30 s; Stop Interval: 300 s"); the index already stands in the parameter.
QString valuesInWords(const DecodedLine &d)
{
    // Without a code there is no family to look up. The line itself is shown, through MaskedLine()
    // so that a password in it stays hidden.
    if (d.code.isEmpty())
        return safe(MaskedLine(d.line));
    // Null for a code without a family; then no field counts as the index and all of them are
    // shown.
    const FamilyDef *family = FindFamily(d.code);
    QStringList parts;
    for (std::size_t i = 0; i < d.fields.size(); ++i) {
        if (family && int(i) == family->indexField)
            continue;
        // A lone value goes under the parameter's label, which carries the
        // guess mark; of several, each guessed one carries its own.
        const QString name =
            d.fields[i].guessed ? d.fields[i].name + QLatin1Char(' ') + QLatin1String(kGuessedMark) : d.fields[i].name;
        // The size counts the index field too. Two fields, index 2 and "30 s", give "Stop
        // Interval: 30 s", while a line with one field gives just "30 s".
        parts << (d.fields.size() == 1 ? d.fields[i].shown : name + QStringLiteral(": ") + d.fields[i].shown);
    }
    if (!d.meaning.isEmpty())
        parts << d.meaning;
    // A line whose form says nothing more (a short "#B23"): the line as sent.
    if (parts.isEmpty() && d.problems.isEmpty())
        parts << MaskedLine(d.line);
    // Escaping comes last, over the joined text, so that names, values and meaning are all covered
    // by one call.
    return safe(parts.join(QStringLiteral("; ")));
}

// Builds the JSON object of one line. There is no safe() here, unlike in the table and CSV rows:
// QJsonDocument itself writes line breaks and the other controls below 0x20 as escapes, so a
// compact object keeps to one line.
QJsonObject lineJson(int number, const DecodedLine &d)
{
    QJsonArray fields;
    // The index field stays in this list, while valuesInWords() leaves it out.
    for (const DecodedField &f : d.fields) {
        // A password's raw value is replaced by three stars. For the other kinds fromLatin1 turns
        // each byte into one character, so bytes that are not valid UTF-8 are not lost.
        fields.append(QJsonObject{
            {"name", f.name},
            {"kind", f.kind},
            {"value", f.kind == KindName(FieldKind::Password) ? QStringLiteral("***") : QString::fromLatin1(f.raw)},
            {"shown", f.shown},
            {"placeholder", f.placeholder},
            {"guessed", f.guessed}});
    }
    return QJsonObject{{"line", number},
                       {"text", MaskedLine(d.line)},
                       {"code", d.code},
                       {"key", d.key},
                       {"page", d.page},
                       {"parameter", d.parameter},
                       {"fields", fields},
                       {"guessed", d.guessed},
                       {"problems", QJsonArray::fromStringList(d.problems)},
                       {"warnings", QJsonArray::fromStringList(d.warnings)}};
}

}  // namespace

// The format is checked before the file is read, so a mistyped one gets its own message even when
// the file is missing too. The final status depends on problems alone: one line with a problem
// gives kExitUnanswered, while warnings leave it at kExitDone.
int CmdShow(const CliContext &ctx)
{
    const QString format = ctx.format.isEmpty() ? QStringLiteral("table") : ctx.format;
    CCliOut &out = CCliOut::Instance();
    if (format != QLatin1String("table") && format != QLatin1String("csv") && format != QLatin1String("json")) {
        out.Error(QStringLiteral("vornctl: unknown format '%1': use table, csv or json").arg(format), false);
        return kExitError;
    }
    QByteArray bytes;
    if (const int status = readSettingFile(ctx.argument, &bytes); status >= 0)
        return status;
    // A reader that has gone (show | head) ends the listing at once, exit 2,
    // as records does.
    const auto row = [&out](const QString &text) { return out.Raw(text.toUtf8() + '\n'); };
    // Decoded as a whole before the first row goes out: the table needs all labels for its column
    // width, and the status at the end looks at the lines again.
    const std::vector<DecodedLine> lines = DecodeFile(bytes);
    bool problems = false;
    if (format == QLatin1String("json")) {
        // One object per line, as every JSON output of vornctl.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (!out.Raw(QJsonDocument(lineJson(int(i + 1), lines[i])).toJson(QJsonDocument::Compact) + '\n'))
                return kExitError;
    } else if (format == QLatin1String("csv")) {
        if (!row(QStringLiteral("line,page,parameter,value,problems,warnings,guessed")))
            return kExitError;
        // Several problems or warnings of a line share one cell, joined by "; ", so a row keeps
        // the seven columns of the header.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const DecodedLine &d = lines[i];
            if (!row(CsvLine({QString::number(i + 1), d.page, safe(d.parameter), valuesInWords(d),
                              safe(d.problems.join(QStringLiteral("; "))), safe(d.warnings.join(QStringLiteral("; "))),
                              d.guessed ? QStringLiteral("yes") : QString()})))
                return kExitError;
        }
    } else {
        // The label column is as wide as the longest label, but at most 60. Labels of 12 and 75
        // characters give 60: the short one is padded, the long one is printed whole and pushes
        // its value 15 places to the right. The negative width given to arg() pads on the right.
        int width = 0;
        for (const DecodedLine &d : lines)
            width = std::max(width, int(LineLabel(d).size()));
        width = std::min(width, 60);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const DecodedLine &d = lines[i];
            QString line = QStringLiteral("%1  %2  %3")
                               .arg(i + 1, 3)
                               .arg(d.code.isEmpty() ? QString() : safe(LineLabel(d)), -width)
                               .arg(valuesInWords(d));
            if (!d.problems.isEmpty())
                line += QStringLiteral("  ! ") + safe(d.problems.join(QStringLiteral("; ")));
            if (!d.warnings.isEmpty())
                line += QStringLiteral("  warning: ") + safe(d.warnings.join(QStringLiteral("; ")));
            // A row with nothing after its label would otherwise end in the padding of the label
            // column.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            if (!row(line))
                return kExitError;
        }
    }
    // Reached only when the rows have gone out; a failed write has already returned kExitError.
    for (const DecodedLine &d : lines)
        problems = problems || !d.problems.isEmpty();
    return problems ? kExitUnanswered : kExitDone;
}

// Judges the file without listing its settings. The problems are copied so that one more can be
// added; the summary, the status and both kinds of output use the extended copy.
int CmdCheck(const CliContext &ctx)
{
    QByteArray bytes;
    if (const int status = readSettingFile(ctx.argument, &bytes); status >= 0)
        return status;
    const FileCheck check = CheckSettingFile(bytes);
    CCliOut &out = CCliOut::Instance();
    QStringList problems = check.problems;
    // A file without setting lines may have no faulty line either, yet it must not pass. With no
    // other problem this gives "1 problem(s)" and kExitUnanswered.
    if (check.settingLines == 0)
        problems << QStringLiteral("no setting line at all");
    const QString name = QFileInfo(ctx.argument).fileName();
    const QString warned =
        check.warnings.isEmpty() ? QString() : QStringLiteral(", %1 warning(s)").arg(check.warnings.size());
    const QString summary =
        problems.isEmpty()
            ? QStringLiteral("%1: no problems in %2 setting line(s)%3").arg(name).arg(check.settingLines).arg(warned)
            : QStringLiteral("%1: %2 problem(s)%3").arg(name).arg(problems.size()).arg(warned);
    const int status = problems.isEmpty() ? kExitDone : kExitUnanswered;
    // "file" holds the path as typed, while the summary text uses the bare file name.
    if (out.IsJson()) {
        QJsonArray problemList, warningList;
        for (const QString &p : problems)
            problemList.append(safe(p));
        for (const QString &w : check.warnings)
            warningList.append(safe(w));
        out.Json({{QStringLiteral("file"), ctx.argument},
                  {QStringLiteral("setting_lines"), check.settingLines},
                  {QStringLiteral("problems"), problemList},
                  {QStringLiteral("warnings"), warningList},
                  {QStringLiteral("text"), summary},
                  {QStringLiteral("status"), status}});
        return status;
    }
    for (const QString &p : problems)
        out.Data(safe(p));
    // Warnings never block: they say what will be sent as it stands.
    for (const QString &w : check.warnings)
        out.Data(QStringLiteral("warning: ") + safe(w));
    out.Summary(summary);
    return status;
}

// Both files are read before the comparison starts, so an unreadable second one gives kExitError
// and no partial result. After that the status follows r.same.
int CmdDiff(const CliContext &ctx)
{
    CCliOut &out = CCliOut::Instance();
    if (ctx.argument2.isEmpty()) {
        out.Error(QStringLiteral("vornctl: diff needs two files"), false);
        return kExitError;
    }
    QByteArray a, b;
    if (const int status = readSettingFile(ctx.argument, &a); status >= 0)
        return status;
    if (const int status = readSettingFile(ctx.argument2, &b); status >= 0)
        return status;
    QString nameA = QFileInfo(ctx.argument).fileName(), nameB = QFileInfo(ctx.argument2).fileName();
    // Two files of the same name, old/a.txt and new/a.txt, would both be called a.txt in the
    // messages, so the paths as typed take over.
    if (nameA == nameB) {
        nameA = ctx.argument;
        nameB = ctx.argument2;
    }
    const CompareResult r = CompareSettings(a, b, CompareScope::Files, nameA, nameB);
    const QString summary =
        r.same ? QStringLiteral("No difference between %1 and %2").arg(nameA, nameB)
               : QStringLiteral("%1 difference(s) between %2 and %3").arg(r.differences.size()).arg(nameA, nameB);
    const int status = r.same ? kExitDone : kExitUnanswered;
    if (out.IsJson()) {
        QJsonArray differences;
        for (const QString &d : r.differences)
            differences.append(safe(d));
        out.Json({{QStringLiteral("a"), ctx.argument},
                  {QStringLiteral("b"), ctx.argument2},
                  {QStringLiteral("differences"), differences},
                  {QStringLiteral("text"), summary},
                  {QStringLiteral("status"), status}});
        return status;
    }
    for (const QString &d : r.differences)
        out.Data(safe(d));
    out.Summary(summary);
    return status;
}

// Compares once and reports in one of two ways. Only differences count in the return value: with
// one difference and three entries not read it is 1, so a caller that minds unread entries must
// look at them separately.
int PrintTrackerComparison(const QByteArray &file, const QByteArray &tracker, const QString &fileName,
                           QJsonObject *json, bool wholeTracker, const QStringList &notRead,
                           const QStringList &unanswered)
{
    const CompareResult r = CompareSettings(file, tracker, wholeTracker ? CompareScope::Tracker : CompareScope::Plan,
                                            QStringLiteral("file"), QStringLiteral("tracker"), notRead, unanswered);
    const QString summary = r.same ? QStringLiteral("No difference from %1").arg(fileName)
                                   : QStringLiteral("%1 difference(s) from %2").arg(r.differences.size()).arg(fileName);
    // The keys are added to the caller's object beside what it already holds; an existing key of
    // the same name is replaced. An empty list goes in as an empty array, so a reader finds the
    // three lists each time.
    if (json) {
        QJsonArray differences, unverifiable, unread;
        for (const QString &d : r.differences)
            differences.append(safe(d));
        for (const QString &n : r.notVerifiable)
            unverifiable.append(safe(n));
        for (const QString &n : r.notRead)
            unread.append(safe(n));
        json->insert(QStringLiteral("differences"), differences);
        json->insert(QStringLiteral("not_verifiable"), unverifiable);
        json->insert(QStringLiteral("not_read"), unread);
        json->insert(QStringLiteral("text"), summary);
        return int(r.differences.size());
    }
    CCliOut &out = CCliOut::Instance();
    for (const QString &d : r.differences)
        out.Data(safe(d));
    for (const QString &n : r.notVerifiable)
        out.Data(QStringLiteral("not verifiable (a read of the tracker does not return it): ") + safe(n));
    for (const QString &n : r.notRead)
        out.Data(QStringLiteral("not read (the tracker did not answer): ") + safe(n));
    out.Summary(summary);
    return int(r.differences.size());
}

// The order matters: read the file, load the values, judge the file, look for placeholders, and
// only then let --force decide. Whatever fails before that last step cannot be forced. After a
// status of 0 or more the plan may be half filled and is not for use.
int PrepareReplay(const CliContext &ctx, ReplayPlan *plan)
{
    CCliOut &out = CCliOut::Instance();
    if (const int status = readSettingFile(ctx.argument, &plan->bytes); status >= 0)
        return status;
    // perTracker is set only once the table has loaded, because RenderForTracker() takes it as the
    // sign that plan.values can be searched.
    if (!ctx.values.isEmpty()) {
        QString error;
        if (!plan->values.Load(ctx.values, &error)) {
            out.Error(QStringLiteral("vornctl: values file %1: %2").arg(ctx.values, error), false);
            return kExitError;
        }
        plan->perTracker = true;
    }
    plan->force = ctx.force;
    QString why;
    const ReplayVerdict verdict = JudgeReplayFile(plan->bytes, QFileInfo(ctx.argument).fileName(), &why);
    if (verdict == ReplayVerdict::Refuse) {
        out.Error(QStringLiteral("vornctl: ") + why, false);
        return kExitError;
    }
    // Without a values table RenderForTracker() passes the bytes on unchanged, so a placeholder
    // would reach the tracker as literal text.
    if (!plan->perTracker && HasPlaceholder(plan->bytes)) {
        out.Error(QStringLiteral("vornctl: %1 holds ${...} placeholders — give their values with --values CSV")
                      .arg(ctx.argument),
                  false);
        return kExitError;
    }
    // The problems are printed with --force as well, so the user sees what is sent in spite of
    // them; the option only lifts the return.
    if (verdict == ReplayVerdict::Ask) {
        for (const QString &p : CheckSettingFile(plan->bytes).problems)
            out.Error(QStringLiteral("%1: %2").arg(QFileInfo(ctx.argument).fileName(), safe(p)), false);
        if (!ctx.force) {
            out.Error(QStringLiteral("vornctl: nothing sent — --force sends the file all the same"), false);
            return kExitError;
        }
    }
    return -1;
}

// *bytes is written only on success, so a refusal leaves the caller's buffer as it was. *status is
// preset to kExitError and has a meaning only when false comes back; the silent tracker is the one
// case that changes it.
bool RenderForTracker(CProtocol &proto, const ReplayPlan &plan, QByteArray *bytes, int *status)
{
    if (status)
        *status = kExitError;
    // Without values the bytes are the same for each tracker, so this one is not asked for its
    // identity.
    if (!plan.perTracker) {
        *bytes = plan.bytes;
        return true;
    }
    CCliOut &out = CCliOut::Instance();
    // Zeroed, so that an identity the read does not fill in is an empty string in the test below.
    char imei[64] = {}, sn[64] = {};
    // The counters are taken on both sides of the read because the outcome is judged from the
    // change between them; the call's own result is not looked at.
    const CProtocol::Stats before = proto.GetStats();
    proto.ReadSysInfo(nullptr, nullptr, imei, sn);
    const CProtocol::Stats after = proto.GetStats();
    // No answer at all is a silent tracker, not one without an identity.
    if (const RunOutcome o = OutcomeOf(before, after); o.what == Happened::Silent) {
        out.Error(OutcomeText(o) + QStringLiteral(" — nothing sent"));
        if (status)
            *status = kExitUnanswered;
        return false;
    }
    // Only the identity that the table is keyed by has to be there. With a table keyed by imei, a
    // tracker that tells no sn still goes on.
    const QString id = QString::fromLatin1(plan.values.KeyColumn() == QLatin1String("imei") ? imei : sn);
    if (id.isEmpty()) {
        out.Error(QStringLiteral("the tracker tells no %1 — nothing sent").arg(plan.values.KeyColumn().toUpper()));
        return false;
    }
    const QMap<QString, QString> *row = plan.values.Find(QString::fromLatin1(imei), QString::fromLatin1(sn));
    if (!row) {
        out.Error(QStringLiteral("no values row for %1 %2 — nothing sent").arg(plan.values.KeyColumn(), safe(id)));
        return false;
    }
    // One problem refuses the whole plan, so the caller gets no partly rendered bytes. All
    // problems of the row are printed before the closing "nothing sent".
    const RenderResult r = RenderPlan(plan.bytes, *row, plan.force);
    if (!r.problems.isEmpty()) {
        for (const QString &p : r.problems)
            out.Error(QStringLiteral("%1 %2: %3").arg(plan.values.KeyColumn(), safe(id), safe(p)));
        out.Error(QStringLiteral("nothing sent"));
        return false;
    }
    *bytes = r.bytes;
    return true;
}
