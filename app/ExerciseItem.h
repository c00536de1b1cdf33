#pragma once

#include <Qt>

// Data an exercise list item carries besides its text.
enum ExerciseItemRole {
    DetailTextRole = Qt::UserRole + 1, // text drawn at the item's right edge
    AccessoryRole,                     // a TAccessory
    TagRole,                           // the item's Tag (see Tag.h)
};

enum TAccessory { aNone, aMore, aDetail, aCheckmark };
