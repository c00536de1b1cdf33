#pragma once

#include <QString>

// The folder of user.data: beside the executable when the program may write
// there (a copied or unpacked program keeps its data with it), otherwise the
// user's data folder (~/.local/share/Dhivoro on Linux), which the program
// makes when it starts (its lock lives there, see SingleInstance.h).
QString UserDataFolder(const QString &programFolder);
