#pragma once

class QObject;

// Lets SIGTERM and SIGINT (a logout, a service manager, Ctrl+C) end the event
// loop as closing the window does, so the window is destroyed in order.
void QuitOnTerminationSignals(QObject *context);
