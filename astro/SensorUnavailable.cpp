/*
 * Handles the location sensor's unavailable event by warning the user, in a dialog with only an OK
 * button, that the current position cannot be found.
 */
#include "app/MainPublic.h"

void TMainForm::LocationSensor1Unavailable(QObject *)
{
    ShowMessageDialog(QStringLiteral("Poziția geografică actuală nu poate fi aflată: calculatorul nu are un serviciu "
                                     "de localizare sau acesta este oprit. Porniți localizarea, scrieți coordonatele "
                                     "sau căutați localitatea."),
                      mtWarning, buttonBit(mbOK), mbOK, 0, nullptr);
}
