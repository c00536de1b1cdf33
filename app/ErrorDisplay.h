#pragma once

#include <QString>

#include <exception>

// The text the general error display shows for an error that escaped a handler:
// the innermost underlying message (the error's own when there is none or it is
// empty), with "." added when its last character's code is above that of ".".
QString ErrorDisplayText(const std::exception &error);
