#pragma once

#include <QString>

// A stored tapas programme, shared by its entries in both programme lists.
class TTapasItemObj
{
public:
    QString Name;
    QString Description;
    double StartDate = 0;
    double EndDate = 0;
};
