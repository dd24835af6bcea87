#include "stage/stage_tables.h"

int StageTableEntry(const int (&table)[StageTableRows], int stage)
{
    if (stage < 0 || stage >= StageTableRows) {
        return 0;
    }
    return table[stage];
}
