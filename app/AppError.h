#pragma once

#include <QString>
#include <stdexcept>

// The one error type the program raises itself. It carries the user-visible text;
// the general error display shows it (see ErrorDisplay.h).
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message);
    QString message() const;
};
