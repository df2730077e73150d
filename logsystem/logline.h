// SPDX-License-Identifier: MIT
#ifndef LOGWARDEN_LOGLINE_H
#define LOGWARDEN_LOGLINE_H

#include <QtGlobal>
#include <limits>
#include <string>

namespace LogLine {

// Length of a time stamp "yyyy-MM-dd hh:mm:ss".
constexpr int StampLength = 19;

// The level tag of a message type; "[default]" for values Qt does not define.
const char *tagFor(QtMsgType type);

// Appends one complete log line, line end included, to out:
//   <tag> [<stamp>]  [Function: <function>]  <text>\n
// function may be null (logged as an empty field).
void append(std::string &out, QtMsgType type, const char *stamp, const char *function, const char *text,
            qsizetype textLength);

// Formats seconds since the epoch as local time, "yyyy-MM-dd hh:mm:ss", in
// ASCII digits whatever the locale. Remembers the last second it formatted,
// so that all messages of one second cost a single local-time lookup.
// Not thread-safe: the caller serialises access.
class StampCache
{
public:
    // msecs: milliseconds since the epoch (UTC). Returns StampLength
    // characters, valid until the next call.
    const char *stamp(qint64 msecs);

private:
    qint64 m_second = std::numeric_limits<qint64>::min();
    char m_text[StampLength + 1] = {};
};

} // namespace LogLine

#endif // LOGWARDEN_LOGLINE_H
