#pragma once

#include <QByteArray>
#include <QString>

// Percent-encodes one query value: besides what a query encodes, the
// characters that would end the value or the query (& = + # ?) are encoded
// too, so the value reaches the service as typed.
QByteArray EncodeQueryValue(const QString &value);
