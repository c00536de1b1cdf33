#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class IniFile;

// One tapas programme as the user data file holds it (the editor's handlers
// write it, one key at a time, as they change): the header section
// "TapasName___<name>" and the planned values of "TapasAsanas_<name>", one key
// per exercise, the key being the exercise's list text exactly.
struct Programme
{
    QString name;
    double startDate = 0; // date-time values of whole days
    double endDate = 0;
    QString description;
    // Planned values by exercise key; an exercise is in the programme when it has one.
    QHash<QString, qint64> planned;

    // Reads the programme named name; exerciseKeys are the exercises whose
    // planned values are looked for. A missing programme reads as empty.
    static Programme Load(const IniFile &ini, const QString &name, const QStringList &exerciseKeys);
};

// Whether two names name the same programme, as the user data file matches its
// section names: ASCII letters in either case, blanks around the name not counted.
bool SameProgrammeName(QStringView a, QStringView b);

// Whether the user data file holds the programme's header section.
bool ProgrammeStored(const IniFile &ini, const QString &name);
