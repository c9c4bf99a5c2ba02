#pragma once
// What the player sees when a run or a plan fails: the window's own words
// with the reason in brackets.

#include <QString>

class QObject;

// Shows the message from the event loop, once the caller has returned: a
// message box waits for the player, and neither a run's hand-off nor the
// player's typing must wait with it. Nothing is shown if `context` is gone
// by then.
void ShowRunFailureLater(QObject* context, const QString& reason);
