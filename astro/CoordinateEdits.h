#pragma once

class QLineEdit;

// The coordinate edits hold degrees, minutes and seconds as the solar module
// writes and reads them.

// False (and 0) when the edit's text is not a coordinate text.
bool ReadCoordinate(const QLineEdit *edit, double &value);
// Writes the signed coordinate text: "-" glued to the magnitude for a negative angle.
void WriteCoordinate(QLineEdit *edit, double angle);
