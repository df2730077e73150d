// SPDX-License-Identifier: MIT
#ifndef LOGWARDEN_LOGWRITER_H
#define LOGWARDEN_LOGWRITER_H

#include <QString>
#include <QtGlobal>

// The process-wide log: one file, one lock, one message handler.
namespace LogWriter {

// Creates the log folder under the application data location, trims the log
// file of the application, opens it for appending and installs the message
// handler. Safe to call again: trims once more and reopens the file.
void setUp();

// The handler installed by setUp(): appends one formatted line per message
// and hands it to the operating system before returning.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Path of the log file chosen by the last setUp(); empty before.
QString currentLogFile();

} // namespace LogWriter

#endif // LOGWARDEN_LOGWRITER_H
