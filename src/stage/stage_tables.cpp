/*
 * Clamps the stage index so the table read stays in bounds.
 */
#include "stage/stage_tables.h"

int StageTableEntry(const int (&table)[StageTableRows], int stage)
{
    if (stage < 0) {
        return table[0];
    }
    return table[stage < StageTableRows ? stage : StageTableRows - 1];
}
