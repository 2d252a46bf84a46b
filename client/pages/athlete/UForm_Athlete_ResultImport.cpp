// The column-chosen import of competition results: the column boxes, their
// title row and the batch member that reads the ticked columns.
#include "UForm_Athlete.h"

void TFrmAthlete::createResultImportControls()
{
}
