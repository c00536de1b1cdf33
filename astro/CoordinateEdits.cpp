/*
 * Moves angles between the coordinate line edits and the solar module's degree-minute-second text,
 * in both directions.
 */
#include "astro/CoordinateEdits.h"

#include "solar/SolarPosition.h"

#include <QLineEdit>

bool ReadCoordinate(const QLineEdit *edit, double &value)
{
    return DMSToDeg(edit->text().toStdString(), value);
}

void WriteCoordinate(QLineEdit *edit, double angle)
{
    edit->setText(QString::fromStdString(SignedCoordinateText(angle)));
}
