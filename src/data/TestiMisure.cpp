/*
 * Builds the texts for distances and times by joining plain numbers with Format00 and Format000
 * pieces. The leading field stays unpadded, except in the split texts, where every field goes
 * through Format00.
 */
#include "data/TestiMisure.h"

#include "platform/VbRuntime.h"

QString TestoDistanza(int km, int metri) {
    return QString::number(km) + u',' + Format000(metri);
}

QString TestoOreMinutiSecondi(int ore, int minuti, int secondi) {
    return QString::number(ore) + u':' + Format00(minuti) + u':' + Format00(secondi);
}

QString TestoMinutiSecondi(int minuti, int secondi) {
    return QString::number(minuti) + u':' + Format00(secondi);
}

QString TestoKmParziale(int km) {
    return Format00(km);
}

QString TestoTempoParziale(int ore, int minuti, int secondi) {
    return Format00(ore) + u':' + Format00(minuti) + u':' + Format00(secondi);
}
