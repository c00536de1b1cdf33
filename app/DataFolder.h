#pragma once

#include <QString>

// The folder of user.data: beside the executable when the program may write
// there (a copied or unpacked program keeps its data with it), otherwise the
// user's data folder (~/.local/share/Dhivoro on Linux), which the program
// makes when it starts (its lock lives there, see SingleInstance.h). An
// installed program (under /usr, /usr/local or /opt) always keeps its data in
// the user's data folder, even when root runs it and could write beside it.
QString UserDataFolder(const QString &programFolder);

// Whether the folder is where installed programs live: /usr (so /usr/local
// too), /opt, or anything below them.
bool IsSystemProgramFolder(const QString &programFolder);

// The choice UserDataFolder makes, given what it asks the system.
QString ChooseDataFolder(const QString &programFolder, bool programFolderWritable, const QString &userFolder);
