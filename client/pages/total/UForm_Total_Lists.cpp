// The athlete list engine of the statistics page.
#include "UForm_Total.h"

void TFrmTotal::QueryAthleteList(int, const QString&, const QString&) {}
