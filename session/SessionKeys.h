#pragma once

#include <QString>

// Where the user data file keeps the session screen's count and remaining time.
namespace SessionKeys {

inline const QString Section = QStringLiteral("Current");
inline const QString Count = QStringLiteral("Contor");
inline const QString RemainingTime = QStringLiteral("Cronometer");

} // namespace SessionKeys
