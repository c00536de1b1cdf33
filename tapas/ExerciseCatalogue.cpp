/*
 * Holds the exercise texts as UTF-8 byte literals and turns them, on first use, into one shared
 * QStringList that callers get by reference. The list keeps the array's order.
 */
#include "tapas/ExerciseCatalogue.h"

namespace {

const char *const exerciseTexts[] = {
    "PADAHASTASANA   ",
    "PADANGHUSTHASANA   ",
    "TALASANA   ",
    "SAHAJ AGNISARA DHAUTI ",
    "GARUDASANA   ",
    "TRIKONASANA   ",
    "ARDHA-CHANDASANA   ",
    "UTKATASANA   ",
    "UDDHIYANA BANDHA  ",
    "NAULI-KRIYA   ",
    "UTTYTHA ARDHA DHANURASANA ",
    "JIVABALASANA   ",
    "SHUTARMURGASANA   ",
    "PRASARITA PADATANASANA  ",
    "BHUJANGASANA   ",
    "CHAKRASANA   ",
    "BADRASANA   ",
    "SUKHASANA   ",
    "PAVANA MUKTASANA  ",
    "SIMHASANA   ",
    "PASHCHIMOTTANASANA   ",
    "ARDHA MATSYENDRASANA  ",
    "VIRASANA   ",
    "SUPTA VAJRASANA  ",
    "VRISRIKASANA   ",
    "UTTYTHA DHANURASANA  ",
    "BHEKASANA   ",
    "SHALABANANA   ",
    "YONI-ASANA   ",
    "NABHI-ASAHA   ",
    "HALASANA   ",
    "KARNAPIDASANA   ",
    "JANUSHIRSHASANA   ",
    "DHANURASANA   ",
    "BRAHMACHARYASANA   ",
    "DANDASANA   ",
    "SANVARGASANA   ",
    "SETU-BAHDHASANA   ",
    "SHASHASANA   ",
    "VAJRASANA   ",
    "GOMUKHASANA   ",
    "YOGA MUDRA  ",
    "ARDHA-SHIRSHASANA   ",
    "SHIRSHASANA   ",
    "SHAMBHAVI MUDRA  ",
    "ASWINI MUDRA ",
    "LAYA YOGA - Prima Mantră",
    "LAYA YOGA - Kali",
    "LAYA YOGA - Tara",
    "LAYA YOGA - Tripura Sundari",
    "LAYA YOGA - Bhuvaneshvari\u00A0",
    "LAYA YOGA - Tripura Bhairavi\u00A0",
    "LAYA YOGA - Chinnamasta",
    "LAYA YOGA - Dhumavati\u00A0",
    "LAYA YOGA - Bagalamukhi",
    "LAYA YOGA - Matangi\u00A0",
    "LAYA YOGA - Kamalatmika\u00A0",
};

} // namespace

const QStringList &ExerciseTexts()
{
    // A function-local static is initialised once and thread-safely on the first call. Every later
    // call returns the same list, and the reference stays valid for the rest of the program.
    static const QStringList texts = [] {
        QStringList list;
        // The loop visits the array in order, so an exercise's index in the list equals its
        // position in the array.
        for (const char *text : exerciseTexts)
            list.append(QString::fromUtf8(text));
        return list;
    }();
    return texts;
}
