#include "astro/GeocodingClient.h"

#include "app/AppError.h"
#include "solar/SolarPosition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace {

[[noreturn]] void throwMalformed(const QString &what)
{
    throw AppError(QStringLiteral("Unexpected geocoding answer: %1").arg(what));
}

QJsonValue requiredMember(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (value.isUndefined())
        throwMalformed(QStringLiteral("no \"%1\"").arg(name));
    return value;
}

QJsonObject requiredObject(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = requiredMember(object, name);
    if (!value.isObject())
        throwMalformed(QStringLiteral("\"%1\" is not an object").arg(name));
    return value.toObject();
}

// A number, or a text that reads as one in the C locale; anything else,
// including an infinite or undefined value, counts as 0.
double coordinateValue(const QJsonValue &value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        number = c.toDouble(value.toString().trimmed());
    }
    return std::isfinite(number) ? number : 0;
}

} // namespace

GeocodeAnswer ReadGeocodeAnswer(QByteArray body)
{
    GeocodeAnswer answer;
    // Two characters of text, not bytes: "ș" alone is two bytes. No character
    // takes more than four, so only a short body needs decoding to tell.
    if (body.size() <= 8 && QString::fromUtf8(body).size() <= 2)
        return answer;

    // In place: the body is this function's own.
    body.removeIf([](char c) { return c == '\n'; });
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throwMalformed(error.errorString());
    if (!document.isObject())
        throwMalformed(QStringLiteral("the root is not an object"));

    // A missing "results" is not an array either: nothing to take.
    const QJsonValue results = document.object().value(QLatin1String("results"));
    if (!results.isArray())
        return answer;
    const QJsonArray found = results.toArray();
    if (found.isEmpty()) {
        answer.kind = GeocodeAnswer::NoResults;
        return answer;
    }

    if (!found.first().isObject())
        throwMalformed(QStringLiteral("the first result is not an object"));
    const QJsonObject first = found.first().toObject();
    const QJsonValue address = requiredMember(first, QStringLiteral("formatted_address"));
    if (!address.isString())
        throwMalformed(QStringLiteral("\"formatted_address\" is not a text"));
    const QJsonObject location =
        requiredObject(requiredObject(first, QStringLiteral("geometry")), QStringLiteral("location"));
    const QJsonValue latitude = requiredMember(location, QStringLiteral("lat"));
    const QJsonValue longitude = requiredMember(location, QStringLiteral("lng"));

    answer.kind = GeocodeAnswer::Found;
    answer.address = address.toString();
    answer.latitude = coordinateValue(latitude);
    answer.longitude = coordinateValue(longitude);
    // The coordinate edits must read back what is written into them.
    if (!CoordinateTextReadsBack(answer.latitude) || !CoordinateTextReadsBack(answer.longitude))
        throwMalformed(QStringLiteral("a coordinate beyond any coordinate text"));
    return answer;
}
