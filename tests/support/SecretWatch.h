#pragma once

#include <QString>
#include <QStringList>

class AlertPresenter;

// The check every test against a live backend runs under (tests labelled
// "integration" link IntegrationWatch.cpp, which starts it): debug logging on
// in every category of the program, every log line kept, and at the end of
// each TestServices a failure of the running test when an application key
// shows in a log line, an alert's text (where error texts end up), or any file
// of its folder (cache, settings, local store) or of the program's own
// standard folders.
namespace SecretWatch {

// Turns debug logging on and starts keeping log lines.
void start();
bool isActive();

// Called by TestServices: the first one alive starts a fresh log.
void servicesCreated();
// Where a key was found ("log: <line>", "alert: <title>" or a file path);
// empty when nowhere. The log lines kept are those since servicesCreated().
QStringList leaks(const QStringList &secrets, const AlertPresenter *alerts, const QStringList &folders);
// Runs leaks() for a TestServices that is going away, and fails the running
// test with what it found.
void servicesFinished(const QStringList &secrets, const AlertPresenter &alerts, const QString &folder);

// Every line LogCapture takes in while the watch is on.
void see(const QString &line);

} // namespace SecretWatch
