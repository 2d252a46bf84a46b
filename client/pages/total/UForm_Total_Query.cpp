// The candidate query panel and the competition ages from identity numbers.
#include "UForm_Total.h"

void TFrmTotal::createQueryPanel() {}
