// The athlete list of one sport through the exporting export.
#include <cstdio>

void PrintAthleteListFigures()
{
    std::printf("athlete list: no figures yet\n");
}
