// SPDX-License-Identifier: MIT
#ifndef LOGWARDEN_LOGTRIMMER_H
#define LOGWARDEN_LOGTRIMMER_H

#include <QDate>
#include <QString>

namespace LogTrim {

enum class Result {
    NoFile, // nothing to trim
    Unreadable, // file left as it is
    Unchanged, // every line kept as it was: file left as it is
    Replaced, // kept lines written to a new file that replaced the old one
    Failed, // reading or writing failed: file left as it is
};

// Day of the first "20YY-MM-DD" in the line, or an invalid date when the line
// holds none or the first one names no real day ("2023-02-30").
QDate firstDate(const char *line, qsizetype length);

// Whether a line of the given date is still kept on the given day: while its
// age in days is below its day of the month.
bool isRecent(const QDate &date, const QDate &today);

// Keeps the recent lines of the log file at path: a line is judged by its
// first date (the time stamp the handler writes) and kept while isRecent();
// the line right after a kept line is kept too without being examined (it
// continues the message). Undated lines not following a kept line are
// dropped. Empty lines are always dropped, right after a kept line too, and
// the lines after them are judged as usual. Line ends are written as "\n".
// The kept lines go to a temporary file beside the log, which then replaces
// the log in one rename, so a crash leaves either the old or the new file.
// Emits no Qt messages.
Result trimFile(const QString &path, const QDate &today);

} // namespace LogTrim

#endif // LOGWARDEN_LOGTRIMMER_H
