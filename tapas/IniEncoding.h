#pragma once

#include <QByteArray>
#include <QString>

// Text of a user data file in any encoding it may come in: UTF-8 with or
// without BOM, UTF-16 with BOM, or the legacy Windows-1250 code page when the
// bytes are not valid UTF-8. Files are always written back as UTF-8.
QString decodeIniBytes(const QByteArray &bytes);
