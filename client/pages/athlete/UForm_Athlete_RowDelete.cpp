// The one row delete of every related-record list, by the list's delete kind.
#include "UForm_Athlete.h"

void TFrmAthlete::mDeleteListItemClick(QObject* /*Sender*/) {}
